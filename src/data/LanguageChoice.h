// Which language the game speaks: the one chosen on this device ("device_language", shared
// by every child), else the system's when the game has it, else English.
#pragma once
#include <string>
#include <vector>

inline constexpr const char* kLanguageKey = "device_language";

// The system's locales, most wanted first: LC_ALL, LC_MESSAGES, LANG and LANGUAGE's list on
// the desktop; navigator.languages in the browser.
std::vector<std::string> g_systemLocales();

// The language to start in (see above). A stored code the game does not know is logged and
// ignored.
std::string g_startLanguage();

// The coins a language's children count: euros in Spain, France and Germany, yuan in
// China, reais in Brazil; for English, pounds and pence when the first English locale of
// `locales` is Britain's ("en_GB.UTF-8", "en-GB"), else dollars and cents.
enum class MoneyRegion;
MoneyRegion g_moneyRegionOf(const std::string& code, const std::vector<std::string>& locales);

// The language now loaded.
const std::string& g_currentLanguage();
// English again with its coins and speech rules, as before launch (the dictionary stays).
void g_forgetLanguage();

// The BCP 47 tag of a language of the game, as the page's lang attribute carries it ("fr",
// "pt-BR", "zh-CN"); an unknown code is English's.
std::string g_pageLanguageTag(const std::string& code);

// Loads `code`'s dictionary (English beneath it; British English's own words over the
// American where the money is pounds), its ways of writing numbers and times
// (common/LocalConventions.h), the chapter titles from it and its voice.
void g_loadLanguage(const std::string& code);

// The child's grown-up chose `code`: stored for the device, then loaded.
void g_chooseLanguage(const std::string& code);

// The language after the current one in g_languages(), round to the first.
std::string g_nextLanguage();
