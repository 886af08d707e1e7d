#include <gtest/gtest.h>

#include "common/StringDictionary.h"
#include "base/Log.h"
#include "resources/Assets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class StringDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = eng::Assets::root();
        eng::Assets::setRoot(assets.path().string());
        eng::resetAssetProblems();
    }
    void TearDown() override {
        eng::Assets::setRoot(previousRoot);
        eng::resetAssetProblems();
        g_stringDictionary.clear();
    }
    test::TempDir assets;
    std::string previousRoot;
};

TEST_F(StringDictionary, LoadsTheTextsAndGivesThemByKey) {
    assets.write("strData.xml",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                 "<key>symbol_mul</key><string>x</string>"
                 "<key>question_title_1_1</key><string>Count to ten</string>"
                 "</dict></plist>");
    ASSERT_TRUE(g_loadStringDictionary());
    EXPECT_EQ(g_getString("symbol_mul"), "x");
    EXPECT_EQ(g_getString("question_title_1_1"), "Count to ten");
    EXPECT_EQ(eng::assetProblemCount(), 0);
}

TEST_F(StringDictionary, AMissingKeyGivesAnEmptyTextAndIsLoggedOnce) {
    test::LogCapture log;
    EXPECT_EQ(g_getString("agreement"), "");
    EXPECT_EQ(g_getString("agreement"), "");
    EXPECT_EQ(g_findString("agreement"), nullptr);
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"agreement"}));
    EXPECT_GT(eng::assetProblemCount(), 0) << "strict tests must see it";
}

TEST_F(StringDictionary, AMissingFileLeavesItEmpty) {
    g_stringDictionary["left"] = "over";
    test::LogCapture log;
    EXPECT_FALSE(g_loadStringDictionary());
    EXPECT_TRUE(g_stringDictionary.empty());
}

}  // namespace
