// The languages the person at this device reads, most wished-for first, as the system
// names them ("pt_BR.UTF-8", "de-DE", ...): on the desktop from the C library's locale
// variables, in the browser from the page's navigator.languages. Each backend provides it.
#pragma once
#include <string>
#include <vector>

namespace eng {

std::vector<std::string> systemLocales();

// A system's list of locales split at its separator (',' in the browser, ':' in LANGUAGE),
// empty entries dropped; what the backends use to read them.
inline void appendLocaleList(const std::string& list, char separator, std::vector<std::string>& out) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos) end = list.size();
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace eng
