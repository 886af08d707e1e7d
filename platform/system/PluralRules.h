// The plural category of a count in a language, by CLDR's rules: "zero", "one", "two",
// "few", "many" or "other". The desktop asks ICU, the browser its Intl.PluralRules; both
// carry the same CLDR data, so a text chooses the same form on either.
#pragma once
#include <string>

namespace eng {

// `language` is a BCP 47 tag or the game's short code ("fr", "pt-BR", "zh"); an unknown
// language or a failure of the library gives "other", the form every text has.
std::string pluralCategory(const std::string& language, long long count);

}  // namespace eng
