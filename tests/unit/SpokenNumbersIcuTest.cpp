// The words the voice says for a number are the words ICU spells it with
// (icu::RuleBasedNumberFormat, the spell-out rules of CLDR), in every language and every
// form a noun can ask for: 0 to 1000, the bigger numbers the questions show, a sweep up to
// 999999, and the years. The words said are the texts of the clips the speech rules name
// (voice/<language>/texts.txt), joined; ICU's soft hyphens are dropped and "-" and ","
// count as spaces. German and Chinese write a number as one word, so their spaces (the
// joins between clips) do not count.
#include <gtest/gtest.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "speech/SpeechRules.h"

namespace {

// The text each clip of a language says.
const std::map<std::string, std::string>& clipTexts(const std::string& code) {
    static std::map<std::string, std::map<std::string, std::string>> byLanguage;
    auto& texts = byLanguage[code];
    if (texts.empty()) {
        std::ifstream file(std::string(TAMU_SOURCE_ASSETS) + "/voice/" + code + "/texts.txt");
        for (std::string line; std::getline(file, line);) {
            size_t tab = line.find('\t');
            if (tab != std::string::npos) texts[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    return texts;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// Lower case (ASCII and the few capitals the clips write), no soft hyphens, "-" and "," as
// spaces, one space between words; none at all where the language writes numbers whole.
// Brazil says and writes fourteen "quatorze" more often than ICU's "catorze": both are right.
std::string comparable(std::string s, const std::string& code) {
    s = replaceAll(s, "\u00ad", "");
    if (code == "pt") s = replaceAll(s, "quatorze", "catorze");
    s = replaceAll(s, "\u3007", "\u96f6");  // 〇 is said 零
    for (char& c : s) {
        if (c == '-' || c == ',') c = ' ';
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    std::string out;
    const bool oneWord = code == "de" || code == "zh";
    for (char c : s) {
        if (c == ' ' && (oneWord || out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// What the voice says: the clips' texts, one after another.
std::string said(const std::string& code, const std::vector<std::string>& clips) {
    std::string out;
    for (const std::string& clip : clips) {
        auto text = clipTexts(code).find(clip);
        out += (text == clipTexts(code).end() ? "<no clip " + clip + ">" : text->second) + " ";
    }
    return comparable(out, code);
}

class Spellout {
public:
    Spellout(const char* locale, const char* ruleSet) : ruleSet_(icu::UnicodeString::fromUTF8(ruleSet)) {
        UErrorCode status = U_ZERO_ERROR;
        format_ = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
        ok_ = U_SUCCESS(status);
    }
    bool ok() const { return ok_; }
    // ICU's words for n, comparable; empty when ICU refuses the rule set.
    std::string words(int n, const std::string& code) const {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString text;
        icu::FieldPosition position;
        format_->format(int32_t(n), ruleSet_, text, position, status);
        if (U_FAILURE(status)) return "";
        std::string utf8;
        text.toUTF8String(utf8);
        return comparable(utf8, code);
    }

private:
    icu::UnicodeString ruleSet_;
    std::unique_ptr<icu::RuleBasedNumberFormat> format_;
    bool ok_ = false;
};

// The numbers checked: 0 to 1000, the bigger numbers the questions show (the sequences'
// 1024, the years 2008 to 2039, the long sums' 2000, 20000, 200000 and their total
// 222224), and a sweep to 999999.
std::vector<int> numbersChecked() {
    std::vector<int> numbers;
    for (int n = 0; n <= 1000; ++n) numbers.push_back(n);
    for (int n = 2000; n <= 2039; ++n) numbers.push_back(n);
    for (int n : {1024, 1100, 1200, 1999, 10000, 10010, 12000, 20000, 21000, 80000, 101001, 200000, 222224, 999999})
        numbers.push_back(n);
    for (int n = 1001; n < 1000000; n += n < 30000 ? 7 : 331) numbers.push_back(n);
    return numbers;
}

struct Reference {
    const char* code;
    const char* locale;
    NumberForm form;
    const char* ruleSet;
    const char* formName;
};

// Which of ICU's rule sets says each form. Chinese alone is its own case (below).
const Reference kReferences[] = {
    {"en", "en", NumberForm::Alone, "%spellout-numbering-verbose", "alone"},
    {"es", "es", NumberForm::Alone, "%spellout-numbering", "alone"},
    {"es", "es", NumberForm::Masculine, "%spellout-cardinal-masculine", "masculine"},
    {"es", "es", NumberForm::Feminine, "%spellout-cardinal-feminine", "feminine"},
    {"fr", "fr", NumberForm::Alone, "%spellout-numbering", "alone"},
    {"fr", "fr", NumberForm::Masculine, "%spellout-cardinal-masculine", "masculine"},
    {"fr", "fr", NumberForm::Feminine, "%spellout-cardinal-feminine", "feminine"},
    {"de", "de", NumberForm::Alone, "%spellout-numbering", "alone"},
    {"de", "de", NumberForm::Masculine, "%spellout-cardinal-masculine", "masculine"},
    {"de", "de", NumberForm::Feminine, "%spellout-cardinal-feminine", "feminine"},
    {"de", "de", NumberForm::Neuter, "%spellout-cardinal-neuter", "neuter"},
    {"de", "de", NumberForm::MasculineAccusative, "%spellout-cardinal-n", "accusative"},
    {"pt", "pt_BR", NumberForm::Alone, "%spellout-numbering", "alone"},
    {"pt", "pt_BR", NumberForm::Masculine, "%spellout-cardinal-masculine", "masculine"},
    {"pt", "pt_BR", NumberForm::Feminine, "%spellout-cardinal-feminine", "feminine"},
    {"zh", "zh", NumberForm::Masculine, "%spellout-cardinal-alternate2", "before a measure word"},
    {"zh", "zh", NumberForm::Feminine, "%spellout-cardinal-alternate2", "before a measure word"},
};

TEST(SpokenNumbersIcu, EveryFormOfEveryLanguageSaysIcusWords) {
    const std::vector<int> numbers = numbersChecked();
    for (const Reference& reference : kReferences) {
        Spellout icuWords(reference.locale, reference.ruleSet);
        ASSERT_TRUE(icuWords.ok()) << reference.locale;
        ASSERT_FALSE(icuWords.words(1, reference.code).empty()) << "ICU has no " << reference.ruleSet;
        const SpeechRules& rules = g_speechRulesFor(reference.code);
        int wrong = 0;
        for (int n : numbers) {
            const std::string expected = icuWords.words(n, reference.code);
            const std::string got = said(reference.code, rules.numberWords(n, reference.form));
            EXPECT_EQ(got, expected) << reference.code << " " << reference.formName << " " << n;
            if (got != expected && ++wrong > 10) FAIL() << "more than ten wrong";
        }
    }
}

// A two said alone is 二 (an answer, a sum), but 两 before 百, 千 and 万 in the bigger numbers,
// as before a measure word: ICU's plain cardinal below a hundred, its alternate (两) above.
TEST(SpokenNumbersIcu, ChineseAloneSaysTwoAsAChildHearsIt) {
    Spellout plain("zh", "%spellout-cardinal"), alternate("zh", "%spellout-cardinal-alternate2");
    const SpeechRules& rules = g_speechRulesFor("zh");
    for (int n : numbersChecked())
        EXPECT_EQ(said("zh", rules.numberWords(n)), (n < 100 ? plain : alternate).words(n, "zh")) << n;
}

// Years as ICU says them ("twenty twenty", 二〇二〇): every year the zodiac question can
// show and the rest of the century.
TEST(SpokenNumbersIcu, YearsAreSaidAsIcuSaysThem) {
    for (const Reference& reference : kReferences) {
        if (reference.form != NumberForm::Alone && std::string(reference.code) != "zh") continue;
        if (reference.form == NumberForm::Feminine) continue;
        Spellout icuYears(reference.locale, "%spellout-numbering-year");
        const SpeechRules& rules = g_speechRulesFor(reference.code);
        for (int year = 2000; year <= 2099; ++year)
            EXPECT_EQ(said(reference.code, rules.yearWords(year)), icuYears.words(year, reference.code))
                << reference.code << " " << year;
    }
    // Other centuries in English, as ICU says them.
    Spellout english("en", "%spellout-numbering-year");
    for (int year : {1066, 1900, 1905, 1999, 2100, 2101})
        EXPECT_EQ(said("en", g_speechRulesFor("en").yearWords(year)), english.words(year, "en")) << year;
}

}  // namespace
