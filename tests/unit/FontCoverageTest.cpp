// The characters a font can draw come from its own character map: the bundled faces'
// maps as fc-query lists them, a damaged file covers nothing (and never reads past its
// end), and text is checked in the face a label picks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "resources/Assets.h"
#include "scene/FontCoverage.h"

namespace {

std::string fontBytes(const char* name) {
    std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/fonts/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FontCoverage, ReadsTheBundledFacesCharacterMaps) {
    const eng::FontCoverage latin = eng::FontCoverage::read(fontBytes("LiberationSans-Bold.ttf"));
    const eng::FontCoverage chinese = eng::FontCoverage::read(fontBytes("NotoSansSC-Bold.ttf"));
    struct Case {
        char32_t c;
        bool inLatin, inChinese;
    } cases[] = {
        {U'A', true, true},  {U'~', true, true},     {U'\u00e9', true, false},  // é
        {U'\u017e', true, false},                                                // ž, the end of Latin Extended-A
        {U'\u0416', true, false}, {U'\u03b1', true, false},                      // Ж, α
        {U'\u05d0', false, false}, {U'\u0e01', false, false},                    // Hebrew and Thai: neither
        {U'\u4e2d', false, true}, {U'\u9f98', false, false},                     // 中, and one outside the subset
        {U'\U0001F600', false, false}, {0x1F, false, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(latin.covers(k.c), k.inLatin) << std::hex << uint32_t(k.c);
        EXPECT_EQ(chinese.covers(k.c), k.inChinese) << std::hex << uint32_t(k.c);
    }
}

TEST(FontCoverage, ADamagedFileCoversNothing) {
    const std::string font = fontBytes("LiberationSans-Bold.ttf");
    ASSERT_GT(font.size(), 10000u);
    std::string wrongOffsets = font;
    for (size_t i = 16; i < 12 + 16 * 20 && i + 4 <= wrongOffsets.size(); i += 16) wrongOffsets.replace(i + 4, 4, "\xff\xff\xff\xf0");
    for (const std::string& bytes : {std::string(), std::string("not a font"), font.substr(0, 300), wrongOffsets})
        EXPECT_TRUE(eng::FontCoverage::read(bytes).empty()) << bytes.size() << " bytes";
}

TEST(FontCoverage, TextIsCheckedInTheFaceItsLabelWouldUse) {
    eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    EXPECT_TRUE(eng::canDrawText("Zo\u00eb Anne-Marie"));
    EXPECT_FALSE(eng::canDrawText("\u05d0"));
    // A Chinese character puts the whole text in the Chinese face, which has ASCII but no é.
    EXPECT_TRUE(eng::canDrawText("Li \u4e2d"));
    EXPECT_FALSE(eng::canDrawText("Zo\u00eb \u4e2d"));
    EXPECT_FALSE(eng::canDrawText("A\xff"));  // malformed UTF-8
}

TEST(FontCoverage, DecodesUtf8AndSetsMalformedBytesApart) {
    EXPECT_EQ(eng::decodeUtf8("a\u00e9\u4e2d\U0001F600"), (std::vector<char32_t>{U'a', 0xE9, 0x4E2D, 0x1F600}));
    // A stray continuation byte, a cut sequence, an overlong '/', a surrogate.
    EXPECT_EQ(eng::decodeUtf8("\x80" "b\xe4\xb8" "\xc0\xaf" "\xed\xa0\x80"),
              (std::vector<char32_t>{0xFFFD, U'b', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
    for (char32_t c : {U'a', U'\u00e9', U'\u4e2d', U'\U0001F600'})
        EXPECT_EQ(eng::decodeUtf8(eng::encodeUtf8(c)), std::vector<char32_t>{c});
}

}  // namespace
