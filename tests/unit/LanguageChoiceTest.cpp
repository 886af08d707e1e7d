// Which language the game starts in, and a grown-up's choice: stored for the device (every
// child plays in it), applied to the texts and the chapter titles at once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/MoneyRegion.h"
#include "common/StringDictionary.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "resources/Assets.h"
#include "storage/Settings.h"
#include "support/LogCapture.h"

namespace {

eng::Settings& store() { return eng::Settings::instance(); }

class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = eng::Assets::root();
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        store().clear();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
            unsetenv(name);
        }
        g_readProfiles();
        g_setDefaultUserData();
    }
    void TearDown() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) unsetenv(name);
        for (auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
        g_loadLanguage("en");
        store().clear();
        g_readProfiles();
        eng::Assets::setRoot(previousRoot);
    }
    std::vector<std::pair<std::string, std::string>> saved;
    std::string previousRoot;
};

TEST_F(LanguageChoice, StartsInTheSystemsLanguageWhenTheGameHasIt) {
    EXPECT_EQ(g_startLanguage(), "en") << "no locale at all";
    setenv("LANG", "de_AT.UTF-8", 1);
    EXPECT_EQ(g_startLanguage(), "de");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(g_startLanguage(), "en") << "LC_MESSAGES outranks LANG, and Japanese is not here";
    setenv("LANGUAGE", "ja:pt_BR:fr", 1);
    EXPECT_EQ(g_startLanguage(), "pt") << "the first wish of LANGUAGE the game has";
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(g_startLanguage(), "en") << "the C locale ignores LANGUAGE";
}

TEST_F(LanguageChoice, AStoredChoiceWinsAndABadOneIsIgnored) {
    setenv("LANG", "es_ES.UTF-8", 1);
    store().setString(kLanguageKey, "zh");
    EXPECT_EQ(g_startLanguage(), "zh");
    test::LogCapture log;
    store().setString(kLanguageKey, "../../etc/passwd");
    EXPECT_EQ(g_startLanguage(), "es");
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"passwd", "ignored"}));
}

TEST_F(LanguageChoice, ChoosingReloadsTextsAndTitlesAndIsTheDevicesNotAChildsSetting) {
    g_loadLanguage("en");
    ASSERT_EQ(g_userData.stages[0].chapters[0].title, "Count the Fruit");
    g_chooseLanguage("fr");
    EXPECT_EQ(g_currentLanguage(), "fr");
    EXPECT_EQ(g_getString("word_start"), "Jouer");
    EXPECT_EQ(g_userData.stages[0].chapters[0].title, "Compte les fruits");
    EXPECT_EQ(store().getString(kLanguageKey, ""), "fr");
    EXPECT_EQ(g_moneyRegion(), MoneyRegion::Euro) << "French children count euros";

    // A second child plays in the same language; deleting a child keeps it.
    auto second = g_addProfile("Ana", 1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(g_selectProfile(*second));
    EXPECT_EQ(g_startLanguage(), "fr");
    ASSERT_TRUE(g_deleteProfile(*second));
    EXPECT_EQ(store().getString(kLanguageKey, ""), "fr");

    // The language button steps round every language and back.
    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        g_chooseLanguage(g_nextLanguage());
        visited.push_back(g_currentLanguage());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"de", "pt", "zh", "en", "es", "fr"}));
    g_chooseLanguage("en");
    EXPECT_EQ(g_userData.stages[0].chapters[0].title, "Count the Fruit");
}

// English children in Britain count pounds and pence: the first English locale decides.
TEST(MoneyRegionOfLanguage, FollowsTheLanguageAndForEnglishTheSystemsCountry) {
    struct Case {
        const char* code;
        std::vector<std::string> locales;
        MoneyRegion region;
    } cases[] = {
        {"en", {"en_GB.UTF-8"}, MoneyRegion::Britain},
        {"en", {"en-GB", "en-US"}, MoneyRegion::Britain},
        {"en", {"en-gb"}, MoneyRegion::Britain},
        {"en", {"de_DE.UTF-8", "en_GB.UTF-8"}, MoneyRegion::Britain},
        {"en", {"en_US.UTF-8", "en_GB.UTF-8"}, MoneyRegion::UnitedStates},
        {"en", {"en"}, MoneyRegion::UnitedStates},
        {"en", {"C"}, MoneyRegion::UnitedStates},
        {"en", {}, MoneyRegion::UnitedStates},
        {"fr", {"en_GB.UTF-8"}, MoneyRegion::Euro},
        {"zh", {"zh_CN"}, MoneyRegion::China},
        {"pt", {"pt-BR"}, MoneyRegion::Brazil},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_moneyRegionOf(c.code, c.locales), c.region) << c.code << " " << (c.locales.empty() ? "" : c.locales[0]);
}

}  // namespace
