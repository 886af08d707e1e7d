// The property-list reader: dictionaries of texts, numbers, arrays; sheets in the
// layout texture packers write; and damaged input that must fail cleanly.
#include <gtest/gtest.h>

#include "resources/PropertyList.h"
#include "resources/SpriteFrameCache.h"

using namespace eng;

TEST(PropertyList, ReadsNestedDictionariesArraysAndScalars) {
    auto v = parsePlist(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>title</key><string>Add &amp; take away</string>
        <key>n</key><integer>42</integer><key>r</key><real>2.5</real>
        <key>yes</key><true/><key>list</key><array><string>a</string><integer>1</integer></array>
        <key>empty</key><string/>
        <key>inner</key><dict><key>k</key><string>v</string></dict></dict></plist>)");
    ASSERT_TRUE(v && v->isDict());
    EXPECT_EQ(v->find("title")->asString(), "Add & take away");
    EXPECT_EQ(v->find("n")->asInt(), 42);
    EXPECT_DOUBLE_EQ(v->find("r")->asDouble(), 2.5);
    EXPECT_TRUE(v->find("yes")->asBool());
    EXPECT_EQ(v->find("list")->asArray().size(), 2u);
    EXPECT_EQ(v->find("empty")->asString(), "");
    EXPECT_EQ(v->find("inner")->find("k")->asString(), "v");
}

TEST(PropertyList, DamagedInputFailsWithAReason) {
    for (const char* bad : {"", "<plist>", "<plist><dict><key>a</key></dict></plist>",
                            "<plist><dict><key>a</key><string>x</dict></plist>",
                            "<plist><dict><string>x</string></dict></plist>", "<plist><blob/></plist>",
                            "<plist><dict><key>a</key><string>unterminated"}) {
        std::string why;
        EXPECT_FALSE(parsePlist(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<array>";
    EXPECT_FALSE(parsePlist("<plist>" + deep));
}

TEST(PropertyList, PackerRectanglesAndPoints) {
    EXPECT_EQ(parseRectText("{{2,4},{340,150}}"), Rect(2, 4, 340, 150));
    EXPECT_EQ(parsePointText("{-1.5,3}"), Vec2(-1.5f, 3));
    EXPECT_EQ(parseRectText("garbage"), Rect());
}
