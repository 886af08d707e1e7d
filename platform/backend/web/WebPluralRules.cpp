// The browser's plural categories, from its Intl.PluralRules.
#include <emscripten.h>

#include "system/PluralRules.h"

namespace {
// clang-format off
EM_JS(void, tamu_plural_category, (const char* language, double count, char* out, int size), {
    var category = "other";
    try {
        category = new Intl.PluralRules(UTF8ToString(language)).select(count);
    } catch (e) {
        console.warn("plural rules: the browser has none for '" + UTF8ToString(language) + "': " + e);
    }
    stringToUTF8(category, out, size);
});
// clang-format on
}  // namespace

namespace eng {

std::string pluralCategory(const std::string& language, long long count) {
    char category[16] = "";  // the longest category is "other"
    tamu_plural_category(language.c_str(), double(count), category, sizeof category);
    return *category ? category : "other";
}

}  // namespace eng
