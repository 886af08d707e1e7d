// Splitting a text at several separators (the crossword's equations at their signs).
#pragma once
#include <string>
#include <vector>

// Splits `source` wherever one of `separators` occurs and appends the pieces to `pieces`.
// At each step the separator found first wins, and among those found at the same place
// the one listed first. Empty pieces between separators are kept; an empty rest at the end
// is not. Returns the size of `pieces` afterwards (0 and no change for an empty source or
// no separators). Empty separators are ignored.
int g_splitString(const std::string& source, const std::vector<std::string>& separators,
                  std::vector<std::string>& pieces);
