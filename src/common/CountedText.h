// Texts whose words change with a number ("1 apple", "2 apples"; "une pomme", "un
// ananas"): the dictionary keeps a counted text's forms as "KEY#one", "KEY#=0", ... beside
// the "other" form under KEY, and a noun's gender as "KEY#gender". The form a count takes
// is chosen by CLDR's plural rules for the dictionary's language (eng::pluralCategory).
#pragma once
#include <string>

// The grammatical gender of a noun, as its dictionary entry gives it.
enum class NounGender { None, Masculine, Feminine, Neuter };

// The CLDR plural category of `count` in the dictionary's language ("one", "other", ...).
std::string g_pluralCategory(long long count);

// Which form of `key` a count takes: "=N" when the text has a form for exactly that number,
// else its plural category when it has that form, else "" (the key's own, "other", text).
std::string g_countedForm(const std::string& key, long long count);

// The text of `key` for `count`; a key without forms is its one text. A missing key gives
// "" and is logged by name, as g_getString does.
std::string g_countedString(const std::string& key, long long count);

// The clip that says `key` for `count`: the key itself for its "other" form, else the key
// with the form's name ("question_title_fruits0_one", "..._eq0"), as the voice tool names them.
std::string g_countedClip(const std::string& key, long long count);

// The name a form takes in a clip's name: "one" -> "one", "=0" -> "eq0".
std::string g_formClipSuffix(const std::string& form);

// The gender of the noun under `key`; None when the dictionary gives none.
NounGender g_nounGender(const std::string& key);

// The gender as the speech rules take it: 'm', 'f', 'n', or 0 for none (Utterance::count).
char g_genderMark(NounGender gender);

// The text with `{}` filled by the count and the words joined as the dictionary's language
// joins them (g_joinWords).
std::string g_countedText(const std::string& key, long long count);

// The language's joins of neighbouring words in a finished text: French elision ("de
// oranges" -> "d'oranges", "le ananas" -> "l'ananas") and contractions ("de les" -> "des",
// "à le" -> "au"), Spanish "de el" -> "del" and "a el" -> "al", Portuguese "de o" -> "do",
// "em a" -> "na", "a a" -> "à". Other languages' texts are returned as they are.
std::string g_joinWords(const std::string& text, const std::string& language);
