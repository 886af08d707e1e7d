#include "common/CountedText.h"

#include <cctype>
#include <vector>

#include "common/StringDictionary.h"
#include "system/PluralRules.h"

namespace {
// The tag the plural rules are asked with: the game's Portuguese is Brazil's.
std::string rulesLanguage() {
    const std::string& language = g_dictionaryLanguage();
    return language == "pt" ? "pt-BR" : language;
}

bool isVowelStart(const std::string& word) {
    if (word.empty()) return false;
    unsigned char c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (c < 0x80) return std::string("aeiou").find(char(c)) != std::string::npos;
    // Accented vowels of Latin-1 (À-Ü, à-ü): their UTF-8 starts with 0xC3.
    static const std::vector<std::string> accented = {"à", "â", "ä", "é", "è", "ê", "ë", "î", "ï", "ô", "ö", "ù",
                                                      "û", "ü", "À", "Â", "É", "È", "Ê", "Î", "Ô", "Û", "œ", "Œ"};
    for (const std::string& a : accented)
        if (word.compare(0, a.size(), a) == 0) return true;
    return false;
}

bool isWordByte(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// The text split into words and what lies between them, in turn (a gap first).
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> parts{""};
    bool inWord = false;
    for (unsigned char c : text) {
        bool letter = isWordByte(c) || c == '-';
        if (letter != inWord) parts.push_back("");
        inWord = letter;
        parts.back() += char(c);
    }
    if (inWord) parts.push_back("");  // every word is followed by a gap
    return parts;
}

std::string lower(std::string word) {
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// Keeps a capital at the start of a joined word ("De oranges" -> "D'oranges").
std::string withCaseOf(const std::string& original, std::string joined) {
    if (!original.empty() && std::isupper(static_cast<unsigned char>(original[0])))
        joined[0] = char(std::toupper(static_cast<unsigned char>(joined[0])));
    return joined;
}

struct Contraction {
    const char* first;
    const char* second;
    const char* joined;
};
}  // namespace

std::string g_pluralCategory(long long count) { return eng::pluralCategory(rulesLanguage(), count); }

std::string g_countedForm(const std::string& key, long long count) {
    const std::string exact = "=" + std::to_string(count);
    if (g_findString(key + "#" + exact)) return exact;
    const std::string category = g_pluralCategory(count);
    if (category != "other" && g_findString(key + "#" + category)) return category;
    return "";
}

std::string g_countedString(const std::string& key, long long count) {
    const std::string form = g_countedForm(key, count);
    if (!form.empty()) return *g_findString(key + "#" + form);
    return g_getString(key);
}

std::string g_formClipSuffix(const std::string& form) {
    return !form.empty() && form[0] == '=' ? "eq" + form.substr(1) : form;
}

std::string g_countedClip(const std::string& key, long long count) {
    const std::string form = g_countedForm(key, count);
    return form.empty() ? key : key + "_" + g_formClipSuffix(form);
}

NounGender g_nounGender(const std::string& key) {
    const std::string* gender = g_findString(key + "#gender");
    if (!gender) return NounGender::None;
    if (*gender == "m") return NounGender::Masculine;
    if (*gender == "f") return NounGender::Feminine;
    if (*gender == "n") return NounGender::Neuter;
    return NounGender::None;
}

char g_genderMark(NounGender gender) {
    switch (gender) {
        case NounGender::Masculine: return 'm';
        case NounGender::Feminine: return 'f';
        case NounGender::Neuter: return 'n';
        default: return 0;
    }
}

std::string g_countedText(const std::string& key, long long count) {
    std::string text = g_countedString(key, count);
    size_t gap = text.find("{}");
    if (gap != std::string::npos) text.replace(gap, 2, std::to_string(count));
    return g_joinWords(text, g_dictionaryLanguage());
}

std::string g_joinWords(const std::string& text, const std::string& language) {
    // Word pairs that become one word, and words that lose their vowel before a vowel.
    static const std::vector<Contraction> french = {
        {"de", "le", "du"}, {"de", "les", "des"}, {"à", "le", "au"}, {"à", "les", "aux"}};
    static const std::vector<Contraction> spanish = {{"de", "el", "del"}, {"a", "el", "al"}};
    static const std::vector<Contraction> portuguese = {
        {"de", "o", "do"}, {"de", "a", "da"}, {"de", "os", "dos"}, {"de", "as", "das"},
        {"a", "a", "à"}, {"a", "o", "ao"}, {"a", "as", "às"}, {"a", "os", "aos"}, {"em", "o", "no"}, {"em", "a", "na"}, {"em", "os", "nos"}, {"em", "as", "nas"}};
    static const std::vector<std::string> elided = {"de", "le", "la", "que", "je", "me", "te", "se", "ne"};
    const std::vector<Contraction>* contractions = language == "fr"   ? &french
                                                   : language == "es" ? &spanish
                                                   : language == "pt" ? &portuguese
                                                                      : nullptr;
    if (!contractions) return text;
    std::vector<std::string> parts = splitWords(text);
    // parts: gap, word, gap, word, ..., gap. A join looks at a word, the single space after
    // it and the next word.
    std::string out = parts[0];
    for (size_t i = 1; i + 1 < parts.size(); i += 2) {
        std::string& word = parts[i];
        const bool nextFollows = i + 2 < parts.size() && parts[i + 1] == " ";
        if (nextFollows) {
            const std::string next = lower(parts[i + 2]);
            bool joined = false;
            for (const Contraction& c : *contractions)
                if (lower(word) == c.first && next == c.second) {
                    parts[i + 2] = withCaseOf(word, c.joined);
                    joined = true;
                }
            if (joined) continue;  // the pair is written as the next word
            if (language == "fr" && isVowelStart(next)) {
                for (const std::string& e : elided)
                    if (lower(word) == e) {
                        parts[i + 2] = word.substr(0, word.size() - 1) + "'" + parts[i + 2];
                        joined = true;
                    }
                if (joined) continue;
            }
        }
        out += word + parts[i + 1];
    }
    return out;
}
