#include "data/LanguageChoice.h"

#include <cstdlib>

#include "base/Log.h"
#include "common/Languages.h"
#include "common/MoneyRegion.h"
#include "common/StringDictionary.h"
#include "data/UserData.h"
#include "speech/SpeechRules.h"
#include "storage/Settings.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// clang-format off
EM_JS(void, tamu_browser_languages, (char* out, int size), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join(","), out, size);
});
// clang-format on
#endif

namespace {
std::string g_loaded = "en";

void split(const std::string& list, char separator, std::vector<std::string>& out) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos) end = list.size();
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
}
}  // namespace

std::vector<std::string> g_systemLocales() {
    std::vector<std::string> locales;
#ifdef __EMSCRIPTEN__
    char list[512] = "";  // a handful of tags such as "pt-BR"; a longer list is cut short
    tamu_browser_languages(list, sizeof list);
    split(list, ',', locales);
#else
    // The order the C library uses for messages; LANGUAGE is a colon list of wishes.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            if (const char* wishes = std::getenv("LANGUAGE"); wishes && *wishes && std::string(value) != "C")
                split(wishes, ':', locales);
            locales.push_back(value);
            break;  // the first set one decides, as for the C library
        }
    }
#endif
    return locales;
}

std::string g_startLanguage() {
    std::string stored = eng::Settings::instance().getString(kLanguageKey, "");
    if (g_isKnownLanguage(stored)) return stored;
    if (!stored.empty()) eng::logWarning("stored language \"" + stored + "\" is not one the game has; ignored");
    return g_firstKnownLanguage(g_systemLocales());
}

const std::string& g_currentLanguage() { return g_loaded; }

// The coins a language's children count: euros in Spain, France and Germany, yuan in China,
// reais in Brazil.
static MoneyRegion moneyRegionOf(const std::string& code) {
    if (code == "es" || code == "fr" || code == "de") return MoneyRegion::Euro;
    if (code == "zh") return MoneyRegion::China;
    if (code == "pt") return MoneyRegion::Brazil;
    return MoneyRegion::UnitedStates;
}

void g_loadLanguage(const std::string& code) {
    g_loaded = g_isKnownLanguage(code) ? code : "en";
    g_setMoneyRegion(moneyRegionOf(g_loaded));
    g_loadLanguageDictionary(g_loaded);
    g_setSpeechLanguage(g_loaded);
    g_readChapterTitles();
}

void g_chooseLanguage(const std::string& code) {
    if (!g_isKnownLanguage(code)) return;
    eng::Settings& settings = eng::Settings::instance();
    settings.setString(kLanguageKey, code);
    settings.flush();
    g_loadLanguage(code);
}

std::string g_nextLanguage() {
    const std::vector<Language>& all = g_languages();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].code == g_loaded) return all[(i + 1) % all.size()].code;
    }
    return all.front().code;
}
