// The property-list reader: dictionaries of texts, numbers, arrays; sheets in the
// layouts texture packers write; and damaged input that must fail cleanly.
#include <gtest/gtest.h>

#include "resources/Assets.h"
#include "resources/PropertyList.h"
#include "resources/SpriteFrameCache.h"
#include "support/TempDir.h"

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

TEST(PropertyList, SheetFramesReadTheSameInEveryPackerLayout) {
    test::TempDir dir;
    dir.write("sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>keyed.png</key><dict><key>frame</key><string>{{2,4},{30,20}}</string>
            <key>offset</key><string>{1,-2}</string><key>rotated</key><true/>
            <key>sourceSize</key><string>{34,26}</string></dict>
        <key>format3.png</key><dict><key>textureRect</key><string>{{2,4},{30,20}}</string>
            <key>spriteOffset</key><string>{1,-2}</string><key>textureRotated</key><true/>
            <key>spriteSourceSize</key><string>{34,26}</string></dict>
        <key>untrimmed.png</key><dict><key>frame</key><string>{{0,0},{8,6}}</string>
            <key>textureFileName</key><string>sheet-2.png</string></dict>
        <key>format0.png</key><dict><key>x</key><integer>2</integer><key>y</key><integer>4</integer>
            <key>width</key><integer>30</integer><key>height</key><integer>20</integer>
            <key>offsetX</key><real>1</real><key>offsetY</key><real>-2</real>
            <key>originalWidth</key><integer>34</integer><key>originalHeight</key><integer>26</integer></dict>
        </dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    const std::string previousRoot = Assets::root();
    Assets::setRoot(dir.path().string());
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("sheet.plist"));
    for (const char* name : {"keyed.png", "format3.png", "format0.png"}) {
        const SpriteFrame* frame = cache.find(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->texture, "sheet.png") << name;
        EXPECT_EQ(frame->rect, Rect(2, 4, 30, 20)) << name;
        EXPECT_EQ(frame->offset, Vec2(1, -2)) << name;
        EXPECT_EQ(frame->rotated, std::string(name) != "format0.png") << name;
        EXPECT_EQ(frame->originalSize.width, 34) << name;
        EXPECT_EQ(frame->originalSize.height, 26) << name;
    }
    const SpriteFrame* untrimmed = cache.find("untrimmed.png");
    ASSERT_NE(untrimmed, nullptr);
    EXPECT_EQ(untrimmed->originalSize.width, 8) << "an untrimmed frame is as large as its rectangle";
    EXPECT_EQ(untrimmed->originalSize.height, 6);
    EXPECT_FALSE(untrimmed->rotated);
    EXPECT_EQ(untrimmed->texture, "sheet-2.png") << "a frame on a second page names its own picture";
    cache.removeSheet("sheet.plist");
    Assets::setRoot(previousRoot);
}
