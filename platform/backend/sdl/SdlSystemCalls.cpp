// The desktop's answers to what the system is asked: its locale variables, no wish for
// less motion (the game's own setting is the only one), no asset packs (everything is
// installed with the program) and no page whose language to set.
#include <cstdlib>

#include "system/AssetPacks.h"
#include "system/MotionPreference.h"
#include "system/PageLanguage.h"
#include "system/SystemLocales.h"

namespace eng {

std::vector<std::string> systemLocales() {
    std::vector<std::string> locales;
    // The order the C library uses for messages; LANGUAGE is a colon list of wishes.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            if (const char* wishes = std::getenv("LANGUAGE"); wishes && *wishes && std::string(value) != "C")
                appendLocaleList(wishes, ':', locales);
            locales.push_back(value);
            break;  // the first set one decides, as for the C library
        }
    }
    return locales;
}

bool systemPrefersLessMotion() { return false; }

bool assetPacksArriveLater() { return false; }
void fetchAssetPack(const std::string&, const std::string&) {}

void setPageLanguage(const std::string&) {}

}  // namespace eng
