#include "data/LanguageChoice.h"

#include <cctype>

#include "base/Log.h"
#include "common/Languages.h"
#include "common/LocalConventions.h"
#include "common/MoneyRegion.h"
#include "common/StringDictionary.h"
#include "data/UserData.h"
#include "speech/SpeechRules.h"
#include "storage/Settings.h"
#include "system/PageLanguage.h"
#include "system/SystemLocales.h"

namespace {
std::string g_loaded = "en";
}  // namespace

std::vector<std::string> g_systemLocales() { return eng::systemLocales(); }

std::string g_startLanguage() {
    std::string stored = eng::Settings::instance().getString(kLanguageKey, "");
    if (g_isKnownLanguage(stored)) return stored;
    if (!stored.empty()) eng::logWarning("stored language \"" + stored + "\" is not one the game has; ignored");
    return g_firstKnownLanguage(g_systemLocales());
}

const std::string& g_currentLanguage() { return g_loaded; }

void g_forgetLanguage() {
    g_loaded = "en";
    g_setConventionsLanguage(g_loaded);
    eng::setPageLanguage(g_pageLanguageTag(g_loaded));
    g_setMoneyRegion(MoneyRegion::UnitedStates);
    g_setSpeechCountry("");
    g_setSpeechLanguage(g_loaded);
}

MoneyRegion g_moneyRegionOf(const std::string& code, const std::vector<std::string>& locales) {
    if (code == "es" || code == "fr" || code == "de") return MoneyRegion::Euro;
    if (code == "zh") return MoneyRegion::China;
    if (code == "pt") return MoneyRegion::Brazil;
    for (const std::string& locale : locales) {
        if (g_languageOfLocale(locale) != "en") continue;
        // "en_GB.UTF-8", "en-GB", "en-gb": the two letters after the language's.
        std::string country = locale.size() >= 5 && (locale[2] == '_' || locale[2] == '-') ? locale.substr(3, 2) : "";
        for (char& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
        return country == "GB" ? MoneyRegion::Britain : MoneyRegion::UnitedStates;
    }
    return MoneyRegion::UnitedStates;
}

std::string g_pageLanguageTag(const std::string& code) {
    if (code == "pt") return "pt-BR";  // the Brazilian texts and voice
    if (code == "zh") return "zh-CN";  // Mandarin in simplified characters
    return g_isKnownLanguage(code) ? code : "en";
}

void g_loadLanguage(const std::string& code) {
    g_loaded = g_isKnownLanguage(code) ? code : "en";
    g_setConventionsLanguage(g_loaded);
    eng::setPageLanguage(g_pageLanguageTag(g_loaded));
    g_setMoneyRegion(g_moneyRegionOf(g_loaded, g_systemLocales()));
    g_setSpeechCountry(g_moneyRegion() == MoneyRegion::Britain ? "GB" : "");
    g_loadLanguageDictionary(g_loaded);
    // British English writes a few words otherwise ("Maths", "Practise") beside its pounds.
    if (g_moneyRegion() == MoneyRegion::Britain) g_layVariantDictionary("strData_en_GB.xml");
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
