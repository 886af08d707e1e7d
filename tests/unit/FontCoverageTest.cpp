// The characters a font can draw come from its own character map: the bundled faces'
// maps as fc-query lists them, a damaged file covers nothing (and never reads past its
// end), and text is checked in the face a label picks for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/Assets.h"
#include "resources/FontCoverage.h"
#include "scene/Label.h"

namespace {

std::string fontBytes(const char* name) {
    std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/fonts/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FontCoverage, ReadsTheBundledFacesCharacterMaps) {
    const eng::FontCoverage latin = eng::FontCoverage::read(fontBytes("LiberationSans-Bold.ttf"));
    const eng::FontCoverage chinese = eng::FontCoverage::read(fontBytes("NotoSansSC-Bold.otf"));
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

// A font file of one cmap table holding the given subtables (platform 3, encoding 1).
std::string be16(uint32_t v) { return {char(v >> 8), char(v)}; }
std::string be32(uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }
std::string fontWithCmap(const std::vector<std::string>& subtables) {
    std::string cmap = be16(0) + be16(uint32_t(subtables.size()));
    uint32_t at = 4 + 8 * uint32_t(subtables.size());
    for (const std::string& t : subtables) {
        cmap += be16(3) + be16(t.substr(0, 2) == be16(12) ? 10 : 1) + be32(at);
        at += uint32_t(t.size());
    }
    for (const std::string& t : subtables) cmap += t;
    return be32(0x10000) + be16(1) + be16(16) + be16(0) + be16(0) + "cmap" + be32(0) + be32(28) +
           be32(uint32_t(cmap.size())) + cmap;
}

TEST(FontCoverage, ReadsBothKindsOfCharacterMap) {
    // Format 4: A-Z by a delta; a-c through the glyph array, where b has glyph 0 (none).
    std::string format4 = be16(4) + be16(0) + be16(0) + be16(6) + be16(0) + be16(0) + be16(0) +
                          be16(0x5A) + be16(0x63) + be16(0xFFFF) + be16(0) +   // ends
                          be16(0x41) + be16(0x61) + be16(0xFFFF) +             // starts
                          be16(1) + be16(0) + be16(1) +                        // deltas
                          be16(0) + be16(4) + be16(0) +                        // range offsets
                          be16(30) + be16(0) + be16(32);                       // glyphs of a, b, c
    // Format 12: groups out of order (as only a damaged file has them), one starting at
    // glyph 0 (its first character has none).
    std::string format12 = be16(12) + be16(0) + be32(40) + be32(0) + be32(2) + be32(0x1F600) + be32(0x1F601) +
                           be32(60) + be32(0x4E00) + be32(0x4E0F) + be32(0);
    const eng::FontCoverage bmp = eng::FontCoverage::read(fontWithCmap({format4}));
    for (char32_t c : {U'A', U'Z', U'a', U'c'}) EXPECT_TRUE(bmp.covers(c)) << char(c);
    for (char32_t c : {U'@', U'[', U'b', U'd', char32_t(0xFFFF)}) EXPECT_FALSE(bmp.covers(c)) << uint32_t(c);
    // With both, the full map wins.
    const eng::FontCoverage full = eng::FontCoverage::read(fontWithCmap({format4, format12}));
    for (char32_t c : {0x4E01u, 0x4E0Fu, 0x1F600u, 0x1F601u}) EXPECT_TRUE(full.covers(c)) << std::hex << uint32_t(c);
    for (char32_t c : {0x4E00u, 0x4E10u, 0x1F602u}) EXPECT_FALSE(full.covers(c)) << std::hex << uint32_t(c);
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
