#include "storage/AsideCopies.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

// The copies among `names`, oldest first.
std::vector<std::pair<long, std::string>> copiesOf(const std::vector<std::string>& names, const std::string& stem) {
    std::vector<std::pair<long, std::string>> copies;
    for (const std::string& name : names)
        if (auto number = asideNumber(name, stem)) copies.emplace_back(*number, name);
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace

std::optional<long> asideNumber(const std::string& name, const std::string& stem) {
    if (name == stem) return 0;
    if (name.size() <= stem.size() + 1 || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '.')
        return std::nullopt;
    const std::string digits = name.substr(stem.size() + 1);
    // At most nine digits, so the number fits and the next one does too.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(digits);
}

std::string asideName(const std::string& stem, long number) {
    return number == 0 ? stem : stem + "." + std::to_string(number);
}

long nextAsideNumber(const std::vector<std::string>& names, const std::string& stem) {
    auto copies = copiesOf(names, stem);
    return copies.empty() ? 0 : copies.back().first + 1;
}

std::vector<std::string> asideCopiesToDrop(const std::vector<std::string>& names, const std::string& stem) {
    auto copies = copiesOf(names, stem);
    std::vector<std::string> drop;
    for (size_t i = 0; i + kAsideCopiesKept < copies.size(); ++i) drop.push_back(copies[i].second);
    return drop;
}

}  // namespace eng
