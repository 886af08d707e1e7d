#include "common/Languages.h"

#include <cctype>

const std::vector<Language>& g_languages() {
    static const std::vector<Language> languages = {
        {"en", "English"}, {"es", "Español"},   {"fr", "Français"},
        {"de", "Deutsch"}, {"pt", "Português"}, {"zh", "中文"},
    };
    return languages;
}

bool g_isKnownLanguage(const std::string& code) {
    for (const Language& language : g_languages()) {
        if (language.code == code) return true;
    }
    return false;
}

std::string g_languageOfLocale(const std::string& locale) {
    // The language part ends at the territory, the codeset or the modifier.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return g_isKnownLanguage(code) ? code : std::string();
}

std::string g_firstKnownLanguage(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        std::string code = g_languageOfLocale(locale);
        if (!code.empty()) return code;
    }
    return "en";
}
