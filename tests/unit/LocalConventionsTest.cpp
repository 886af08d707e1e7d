// Each language writes numbers, money and times as its country does. ICU's locale data
// (CLDR) is the reference where it has the answer: the decimal sign of each locale and
// where its currency sign stands. Where a child's classroom writes otherwise than CLDR
// ("47¢", "47p", "2元5角", the French "1 h 55"), the table says so.
#include <gtest/gtest.h>
#include <unicode/decimfmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/LocalConventions.h"
#include "common/MoneyRegion.h"
#include "common/StringDictionary.h"
#include "data/LanguageChoice.h"
#include "resources/Assets.h"
#include "resources/FontCoverage.h"
#include "speech/SpeechRules.h"

namespace {

// The locale whose conventions each of the game's languages follows.
struct LanguageLocale {
    const char* language;
    const char* locale;
} const kLocales[] = {{"en", "en_US"}, {"es", "es_ES"}, {"fr", "fr_FR"},
                      {"de", "de_DE"}, {"pt", "pt_BR"}, {"zh", "zh_CN"}};

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

// ICU puts a no-break space (French a narrow one) between a number and its sign; the game
// writes a plain space, which its fonts all draw.
std::string plainSpaces(std::string text) {
    for (const char* wide : {"\u00a0", "\u202f"})
        for (size_t at; (at = text.find(wide)) != std::string::npos;) text.replace(at, std::string(wide).size(), " ");
    return text;
}

std::string icuDecimal(const char* locale, double value) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icu::Locale(locale), status));
    EXPECT_TRUE(U_SUCCESS(status)) << locale;
    format->setMinimumFractionDigits(1);
    format->setMaximumFractionDigits(1);
    icu::UnicodeString text;
    return utf8(format->format(value, text));
}

std::string icuMoney(const char* locale, double value, int fractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(icu::Locale(locale), status));
    EXPECT_TRUE(U_SUCCESS(status)) << locale;
    format->setMinimumFractionDigits(fractionDigits);
    format->setMaximumFractionDigits(fractionDigits);
    icu::UnicodeString text;
    return plainSpaces(utf8(format->format(value, text)));
}

class LocalConventions : public ::testing::Test {
protected:
    void TearDown() override { g_setConventionsLanguage("en"); }
};

// "113,3" on the result dialog and the top bar wherever the locale writes a decimal comma.
TEST_F(LocalConventions, DecimalsAreWrittenWithTheLocalesSign) {
    for (const LanguageLocale& l : kLocales) {
        g_setConventionsLanguage(l.language);
        EXPECT_EQ(g_decimalText(113, 3), icuDecimal(l.locale, 113.3)) << l.language;
        EXPECT_EQ(g_decimalText(0, 5), icuDecimal(l.locale, 0.5)) << l.language;
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols symbols(icu::Locale(l.locale), status);
        EXPECT_EQ(std::string(1, g_decimalSeparator()),
                  utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)))
            << l.language;
    }
}

TEST_F(LocalConventions, PercentagesAreWrittenWithTheLocalesSpacing) {
    for (const LanguageLocale& l : kLocales) {
        g_setConventionsLanguage(l.language);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(icu::Locale(l.locale), status));
        ASSERT_TRUE(U_SUCCESS(status)) << l.locale;
        for (int percent : {0, 7, 95, 100}) {
            icu::UnicodeString text;
            EXPECT_EQ(g_percentText(percent), plainSpaces(utf8(format->format(percent / 100.0, text)))) << l.language;
        }
    }
}

// The money of each region, on the side and with the decimal sign its locale writes.
TEST_F(LocalConventions, PricesStandAsTheirCountryWritesThem) {
    const struct {
        MoneyRegion region;
        const char* locale;
    } regions[] = {{MoneyRegion::UnitedStates, "en_US"}, {MoneyRegion::Euro, "es_ES"}, {MoneyRegion::Euro, "fr_FR"},
                   {MoneyRegion::Euro, "de_DE"},        {MoneyRegion::Britain, "en_GB"}, {MoneyRegion::Brazil, "pt_BR"}};
    for (const auto& r : regions) {
        for (int units : {2, 13, 99})
            EXPECT_EQ(g_formatWholeMoney(units, r.region), icuMoney(r.locale, units, 0)) << r.locale;
        for (int cents : {100, 125, 205, 495})
            EXPECT_EQ(g_formatMoney(cents, r.region), icuMoney(r.locale, cents / 100.0, 2)) << r.locale;
    }
    // Below a dollar and a pound, American and British children write cents and pence;
    // euro and real prices keep the locale's "0,47 €", "R$ 0,47".
    EXPECT_EQ(g_formatMoney(47, MoneyRegion::UnitedStates), "47\u00a2");
    EXPECT_EQ(g_formatMoney(47, MoneyRegion::Britain), "47p");
    EXPECT_EQ(g_formatMoney(47, MoneyRegion::Euro), icuMoney("de_DE", 0.47, 2));
    EXPECT_EQ(g_formatMoney(47, MoneyRegion::Brazil), icuMoney("pt_BR", 0.47, 2));
    // Chinese primary classes write yuan and jiao as they say them (CLDR's "¥2.50" is a
    // shop's price, not a child's): the same "元" in every kind.
    const struct {
        int fen;
        const char* text;
    } yuan[] = {{200, "2\u5143"}, {250, "2\u5143" "5\u89d2"}, {50, "5\u89d2"}, {1005, "10\u5143" "5\u5206"}};
    for (const auto& y : yuan) EXPECT_EQ(g_formatMoney(y.fen, MoneyRegion::China), y.text);
    EXPECT_EQ(g_formatWholeMoney(12, MoneyRegion::China), "12\u5143");
    // The Chinese face, on screen and on paper, draws them.
    for (const char* face : {"NotoSansSC-Bold.otf", "NotoSansSC-Bold-print.ttf"}) {
        std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/fonts/" + face, std::ios::binary);
        const eng::FontCoverage chinese =
            eng::FontCoverage::read(std::string(std::istreambuf_iterator<char>(in), {}));
        for (char32_t c : {U'\u5143', U'\u89d2', U'\u5206'}) EXPECT_TRUE(chinese.covers(c)) << face << std::hex << uint32_t(c);
    }
}

TEST_F(LocalConventions, TimesAreWrittenTheLocalWay) {
    const struct {
        const char* language;
        int hours, minutes;
        const char* text;
    } times[] = {{"en", 5, 50, "5:50"}, {"de", 1, 5, "1:05"},     {"zh", 12, 0, "12:00"},
                 {"fr", 1, 55, "1 h 55"}, {"fr", 3, 5, "3 h 05"}, {"fr", 12, 0, "12 h"}};
    for (const auto& t : times) {
        g_setConventionsLanguage(t.language);
        EXPECT_EQ(g_clockText(t.hours, t.minutes), t.text) << t.language;
    }
}

// What the voice says, read back through each language's clip texts.
std::string heard(const std::string& language, const Utterance& utterance) {
    const std::string folder = std::string(TAMU_SOURCE_ASSETS) + "/voice/" + language + "/texts.txt";
    std::map<std::string, std::string> texts;
    if (FILE* file = std::fopen(folder.c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, file)) {
            std::string s(line);
            if (!s.empty() && s.back() == '\n') s.pop_back();
            size_t tab = s.find('\t');
            if (tab != std::string::npos) texts[s.substr(0, tab)] = s.substr(tab + 1);
        }
        std::fclose(file);
    }
    std::string out;
    for (const std::string& clip : g_speechRulesFor(language).words(utterance)) {
        if (clip == kSpeechPause) {
            out += ";";
            continue;
        }
        auto it = texts.find(clip);
        out += (out.empty() || out.back() == ';' ? "" : " ") + (it == texts.end() ? "<" + clip + ">" : it->second);
    }
    return out;
}

// A child there hears the half hour as "halb vier", "y media", "et demie", 三点半.
TEST_F(LocalConventions, HalfHoursAreSaidAsAChildHearsThem) {
    const struct {
        const char* language;
        const char* said;
    } table[] = {{"en", "half past three"},        {"de", "halb vier"},           {"es", "las tres y media"},
                 {"fr", "trois heures et demie"}, {"pt", "três e meia"},         {"zh", "三 点 半"}};
    for (const auto& t : table) EXPECT_EQ(heard(t.language, Utterance().clockTime(15, 30)), t.said) << t.language;
    EXPECT_EQ(heard("de", Utterance().clockTime(12, 30)), "halb eins");
    EXPECT_EQ(heard("en", Utterance().clockTime(17, 50)), "five fifty") << "12-hour, never 'seventeen fifty'";
    EXPECT_EQ(heard("en", Utterance().clockTime(0, 0)), "twelve o'clock") << "never 'zero o'clock'";
}

// Every amount with its money, in the order the board shows it.
TEST_F(LocalConventions, MoneyIsSaidWithItsUnit) {
    const struct {
        const char* language;
        int paid, price;
        const char* said;
    } table[] = {
        {"en", 100, 40, "one dollar;forty cents"},  {"es", 100, 40, "un euro;cuarenta céntimos"},
        {"fr", 100, 40, "un euro;quarante centimes"}, {"de", 100, 40, "einen Euro;vierzig Cent"},
        {"pt", 100, 40, "um real;quarenta centavos"}, {"zh", 500, 350, "五 元;三 元 五 角"},
    };
    for (const auto& t : table)
        EXPECT_EQ(heard(t.language, Utterance().money(t.paid).pause().money(t.price)), t.said) << t.language;
    EXPECT_EQ(heard("pt", Utterance().money(300)), "três reais");
    g_setSpeechCountry("GB");
    EXPECT_EQ(heard("en", Utterance().money(100).pause().money(40).pause().money(250)),
              "one pound;forty pence;two pounds fifty");
    g_setSpeechCountry("");
}

// English is American with dollars, British with pounds: the system's English locale
// chooses, as it chooses the language.
TEST_F(LocalConventions, BritishEnglishWritesItsOwnSpellingBesidePounds) {
    const std::string previousRoot = eng::Assets::root();
    eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    const char* saved = std::getenv("LANG");
    const std::string savedLang = saved ? saved : "";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
    const struct {
        const char* locale;
        MoneyRegion money;
        const char* subtitle;
        const char* practise;
    } table[] = {{"en_US.UTF-8", MoneyRegion::UnitedStates, "Math Fun", "Practice"},
                 {"en_GB.UTF-8", MoneyRegion::Britain, "Maths Fun", "Practise"}};
    for (const auto& t : table) {
        setenv("LANG", t.locale, 1);
        g_loadLanguage("en");
        EXPECT_EQ(g_moneyRegion(), t.money) << t.locale;
        EXPECT_EQ(g_getString("word_subtitle"), t.subtitle) << t.locale;
        EXPECT_EQ(g_getString("word_practise"), t.practise) << t.locale;
        EXPECT_EQ(g_speechCountry(), t.money == MoneyRegion::Britain ? "GB" : "") << t.locale;
    }
    if (saved) setenv("LANG", savedLang.c_str(), 1);
    else unsetenv("LANG");
    g_loadLanguage("en");
    eng::Assets::setRoot(previousRoot);
}

}  // namespace
