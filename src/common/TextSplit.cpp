#include "common/TextSplit.h"

int g_splitString(const std::string& source, const std::vector<std::string>& separators,
                  std::vector<std::string>& pieces) {
    if (source.empty() || separators.empty()) return 0;
    size_t p = 0;
    for (;;) {
        size_t found = std::string::npos;
        size_t length = 0;
        for (const std::string& separator : separators) {
            if (separator.empty()) continue;  // would match everywhere without moving on
            size_t f = source.find(separator, p);
            if (f < found) {  // strictly smaller: the first listed wins a tie
                found = f;
                length = separator.size();
            }
        }
        if (found == std::string::npos) break;
        pieces.push_back(source.substr(p, found - p));
        p = found + length;
    }
    if (p < source.size()) pieces.push_back(source.substr(p));
    return static_cast<int>(pieces.size());
}
