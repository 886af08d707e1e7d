// The languages the game speaks, each named in its own words (what its button shows), and
// how the system's locale picks one.
#pragma once
#include <string>
#include <vector>

struct Language {
    std::string code;     // "en", "es", ...: the dictionary is strData_<code>.xml
    std::string ownName;  // "English", "Español", ...
};

// English first, then the others in the order the language button cycles through them.
const std::vector<Language>& g_languages();

bool g_isKnownLanguage(const std::string& code);

// The language of a locale name such as "es_MX.UTF-8", "pt-BR", "zh_CN" or "de", or ""
// when the game does not have it ("C", "POSIX", "", "ja_JP").
std::string g_languageOfLocale(const std::string& locale);

// The first of the given locales (most wanted first) the game has, else "en".
std::string g_firstKnownLanguage(const std::vector<std::string>& locales);
