// Names for copies of a damaged settings file kept out of the way: the first copy is
// "<stem>" (number 0, e.g. "settings.txt.damaged"), later ones "<stem>.1", "<stem>.2", ...
// A new copy takes the number after the highest one there, so it never replaces an older
// copy, and only the newest few are kept: the oldest go first, by number. Shared by the
// settings file on the desktop and the settings in the browser's localStorage.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

constexpr size_t kAsideCopiesKept = 5;

// The number that `name` carries as a copy of `stem`, or nothing when it is not one.
std::optional<long> asideNumber(const std::string& name, const std::string& stem);
std::string asideName(const std::string& stem, long number);
// The number for a new copy, given the names that exist now.
long nextAsideNumber(const std::vector<std::string>& names, const std::string& stem);
// The copies among `names` to drop so that only the newest kAsideCopiesKept stay, oldest first.
std::vector<std::string> asideCopiesToDrop(const std::vector<std::string>& names, const std::string& stem);

}  // namespace eng
