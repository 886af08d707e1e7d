// The shipped dictionaries of every language against the English one, the English
// fallback for keys a language lacks, and picking the language from the system's locales.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "common/Languages.h"
#include "scene/Label.h"
#include "common/StringDictionary.h"
#include "base/Log.h"
#include "resources/Assets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The format directives of a text (%d, %s, %2$s, %%, {}, {1}...), in order.
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex directive("%(\\d+\\$)?[-+ #0]*\\d*(\\.\\d+)?[a-zA-Z%]|\\{\\d*\\}");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), directive), end; it != end; ++it) found.push_back(it->str());
    return found;
}

// Numbered ones ({1}, %2$s) may change places: a language orders its words its own way.
std::vector<std::string> sortedPlaceholders(const std::string& text) {
    std::vector<std::string> found = placeholders(text);
    std::sort(found.begin(), found.end());
    return found;
}

std::string joined(const std::set<std::string>& keys) {
    std::string all;
    for (const std::string& key : keys) all += "\n  " + key;
    return all;
}

class AssetRoot : public ::testing::Test {
protected:
    void SetUp() override { previousRoot = eng::Assets::root(); }
    void TearDown() override {
        eng::Assets::setRoot(previousRoot);
        g_stringDictionary.clear();
        eng::resetAssetProblems();
    }
    std::string previousRoot;
};

using ShippedDictionaries = AssetRoot;

TEST_F(ShippedDictionaries, EveryLanguageHasExactlyTheEnglishKeysAndPlaceholders) {
    eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    auto english = eng::loadStringDictionary("strData.xml");
    ASSERT_TRUE(english);
    for (const Language& language : g_languages()) {
        if (language.code == "en") continue;
        SCOPED_TRACE(language.code);
        auto translated = eng::loadStringDictionary(g_dictionaryAssetName(language.code));
        ASSERT_TRUE(translated) << "no dictionary for " << language.code;
        std::set<std::string> missing, extra, badFormat;
        for (const auto& [key, text] : *english) {
            // A counted text's forms ("KEY#one") are each language's own: its plural
            // categories are not English's.
            if (key.find('#') != std::string::npos) continue;
            auto it = translated->find(key);
            if (it == translated->end()) {
                missing.insert(key);
            } else if (sortedPlaceholders(it->second) != sortedPlaceholders(text)) {
                badFormat.insert(key);
            }
            if (it != translated->end() && it->second.empty()) missing.insert(key + " (empty)");
        }
        for (const auto& [key, text] : *translated) {
            if (!english->count(key.substr(0, key.find('#')))) extra.insert(key);
        }
        EXPECT_TRUE(missing.empty()) << language.code << " lacks (translate them in po/" << language.code
                                     << ".po):" << joined(missing);
        EXPECT_TRUE(extra.empty()) << language.code << " has keys English does not:" << joined(extra);
        EXPECT_TRUE(badFormat.empty()) << language.code << " formats differently from English:" << joined(badFormat);
    }
}

TEST(Placeholders, AreFoundInOrder) {
    EXPECT_EQ(placeholders("%d of %s, 100%%"), (std::vector<std::string>{"%d", "%s", "%%"}));
    EXPECT_EQ(placeholders("%2$s %1$d %.1f"), (std::vector<std::string>{"%2$s", "%1$d", "%.1f"}));
    EXPECT_EQ(placeholders("{1}乘{2}?"), (std::vector<std::string>{"{1}", "{2}"}));
    EXPECT_TRUE(placeholders("Well done!").empty());
}

using LanguageDictionary = AssetRoot;

TEST_F(LanguageDictionary, AKeyTheLanguageLacksKeepsItsEnglishTextWithOneLogLine) {
    test::TempDir assets;
    eng::Assets::setRoot(assets.path().string());
    assets.write("strData.xml", "<plist version=\"1.0\"><dict><key>word_start</key><string>Start</string>"
                                "<key>word_quit</key><string>Quit</string><key>word_next</key><string>Next</string>"
                                "</dict></plist>");
    assets.write("strData_es.xml", "<plist version=\"1.0\"><dict><key>word_start</key><string>Empezar</string>"
                                   "</dict></plist>");
    test::LogCapture log;
    ASSERT_TRUE(g_loadLanguageDictionary("es"));
    EXPECT_EQ(g_getString("word_start"), "Empezar");
    EXPECT_EQ(g_getString("word_quit"), "Quit");
    EXPECT_EQ(g_getString("word_next"), "Next");
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"es", "word_next", "word_quit"}));

    // A language whose file is gone leaves English, said once; switching back gives English.
    ASSERT_TRUE(g_loadLanguageDictionary("fr"));
    EXPECT_EQ(g_getString("word_start"), "Start");
    ASSERT_TRUE(g_loadLanguageDictionary("es"));
    ASSERT_TRUE(g_loadLanguageDictionary("en"));
    EXPECT_EQ(g_getString("word_start"), "Start");
}

TEST(SystemLanguage, ComesFromTheFirstLocaleTheGameHas) {
    struct Case {
        std::vector<std::string> locales;
        std::string language;
    };
    const Case cases[] = {
        {{"es_MX.UTF-8"}, "es"}, {{"pt-BR"}, "pt"},     {{"zh_CN.utf8"}, "zh"}, {{"de_DE@euro"}, "de"},
        {{"FR"}, "fr"},          {{"C"}, "en"},         {{"POSIX"}, "en"},      {{""}, "en"},
        {{}, "en"},              {{"ja_JP", "fr-CA"}, "fr"}, {{"en_GB", "de"}, "en"}, {{"e"}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g_firstKnownLanguage(c.locales), c.language) << (c.locales.empty() ? "(none)" : c.locales[0]);
    }
}

}  // namespace

namespace {

using ChineseFace = AssetRoot;

TEST_F(ChineseFace, IsChosenForTextsWithChineseCharactersOnly) {
    eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    const std::string chinese = "fonts/NotoSansSC-Bold.otf", latin = "fonts/LiberationSans-Bold.ttf";
    struct Case {
        const char* text;
        std::string face;
    };
    const Case cases[] = {
        {"有几个水果？", chinese}, {"给 Tamu 评分", chinese}, {"（没有名字）", chinese}, {"Español", latin},
        {"Größer × 3 ÷ π ≈ →", latin}, {"", latin},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::resolveFontFile("Arial", c.text), c.face) << c.text;
}

}  // namespace
