// Text values in the settings store (the children's names): any text survives a save and
// a load, and a malformed text line is skipped like any other bad line.
#include <gtest/gtest.h>

#include "storage/Settings.h"

using eng::Settings;

TEST(SettingsText, AnyTextReadsBackAsWritten) {
    const std::string texts[] = {"Anna", "", "Mia Sophie", "100% = ok", "line\nbreak", "Zoë 小明", " lead", "="};
    Settings::Values values;
    for (size_t i = 0; i < std::size(texts); ++i)
        values["name" + std::to_string(i)] = Settings::Value{false, 0, true, texts[i]};
    values["count"] = Settings::Value{false, 3};
    auto back = Settings::parse(Settings::serialize(values));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, values);
}

TEST(SettingsText, AMalformedTextLineIsSkippedAndTheRestKept) {
    std::vector<std::string> repairs;
    auto back = Settings::parse("tamu-settings 1\ni a 1\ni b 2\ns name Anna\nend 3\n", &repairs);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 2u);
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_NE(repairs[0].find("text"), std::string::npos);
}

TEST(SettingsText, ReadsGiveTheDefaultForAMissingOrNumericKey) {
    Settings& store = Settings::instance();
    store.clear();
    store.setInt("n", 4);
    store.setString("t", "Ben");
    EXPECT_EQ(store.getString("t", "?"), "Ben");
    EXPECT_EQ(store.getString("n", "?"), "?");
    EXPECT_EQ(store.getString("missing", "?"), "?");
    store.remove("t");
    EXPECT_FALSE(store.has("t"));
    store.clear();
}
