#include "common/LocalConventions.h"

#include <cstdio>

namespace {
std::string gLanguage = "en";
}

void g_setConventionsLanguage(const std::string& code) { gLanguage = code; }

char g_decimalSeparator() {
    return gLanguage == "es" || gLanguage == "fr" || gLanguage == "de" || gLanguage == "pt" ? ',' : '.';
}

std::string g_decimalText(int whole, int tenths) {
    return std::to_string(whole) + g_decimalSeparator() + std::to_string(tenths);
}

std::string g_percentText(int percent) {
    const bool spaced = gLanguage == "es" || gLanguage == "fr" || gLanguage == "de";
    return std::to_string(percent) + (spaced ? " %" : "%");
}

std::string g_clockText(int hours, int minutes) {
    char text[24];
    // French typography: "14 h", "14 h 30", "1 h 05".
    if (gLanguage == "fr" && minutes == 0) std::snprintf(text, sizeof text, "%d h", hours);
    else if (gLanguage == "fr") std::snprintf(text, sizeof text, "%d h %02d", hours, minutes);
    else std::snprintf(text, sizeof text, "%d:%02d", hours, minutes);
    return text;
}
