// The browser's answers to what the system is asked: the page's languages, its wish for
// less motion, asset packs fetched and unpacked by the page's script (TamuWeb.voice in
// tamu_web.js), and the page's lang attribute following the game's language.
#include <emscripten.h>

#include "system/AssetPacks.h"
#include "system/MotionPreference.h"
#include "system/PageLanguage.h"
#include "system/SystemLocales.h"

namespace {
// clang-format off
EM_JS(void, tamu_browser_languages, (char* out, int size), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join(","), out, size);
});
EM_JS(void, tamu_fetch_voice, (const char* url, const char* folder), {
    TamuWeb.voice.fetch(UTF8ToString(url), UTF8ToString(folder));
});
EM_JS(int, tamu_prefers_less_motion, (), {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
EM_JS(void, tamu_set_page_language, (const char* tag), {
    document.documentElement.lang = UTF8ToString(tag);
});
// clang-format on
}  // namespace

namespace eng {

std::vector<std::string> systemLocales() {
    char list[512] = "";  // a handful of tags such as "pt-BR"; a longer list is cut short
    tamu_browser_languages(list, sizeof list);
    std::vector<std::string> locales;
    appendLocaleList(list, ',', locales);
    return locales;
}

bool systemPrefersLessMotion() { return tamu_prefers_less_motion() != 0; }

bool assetPacksArriveLater() { return true; }

void fetchAssetPack(const std::string& packUrl, const std::string& folder) {
    tamu_fetch_voice(packUrl.c_str(), folder.c_str());
}

void setPageLanguage(const std::string& tag) { tamu_set_page_language(tag.c_str()); }

}  // namespace eng
