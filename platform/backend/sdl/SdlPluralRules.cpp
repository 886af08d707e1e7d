// The desktop's plural categories, from the system's ICU.
#include <map>
#include <memory>
#include <mutex>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include "base/Log.h"
#include "system/PluralRules.h"

namespace eng {

namespace {
// One rule set per language, made on first use (ICU builds it from its data each time).
const icu::PluralRules* rulesFor(const std::string& language) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<icu::PluralRules>> made;
    std::lock_guard<std::mutex> hold(lock);
    auto found = made.find(language);
    if (found != made.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale::forLanguageTag(language, status), status));
    if (U_FAILURE(status)) {
        logWarning("plural rules: ICU has none for '" + language + "' (" + u_errorName(status) + ")");
        rules.reset();
    }
    return (made[language] = std::move(rules)).get();
}
}  // namespace

std::string pluralCategory(const std::string& language, long long count) {
    const icu::PluralRules* rules = rulesFor(language);
    if (!rules) return "other";
    std::string category;
    rules->select(double(count)).toUTF8String(category);
    return category.empty() ? "other" : category;
}

}  // namespace eng
