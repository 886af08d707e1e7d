// Chinese text breaks between its characters, by the rules of base/LineBreak.h, in the
// desktop's wrapping: never before closing punctuation, never after opening punctuation,
// every line within the width, nothing lost; Latin text keeps its breaks at spaces.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "backend/sdl/SdlTextWrap.h"
#include "base/LineBreak.h"
#include "resources/FontCoverage.h"

namespace {

char32_t firstOf(const std::string& s) { return eng::decodeUtf8(s).front(); }
char32_t lastOf(const std::string& s) { return eng::decodeUtf8(s).back(); }

class ChineseLineBreak : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) TTF_Init();
        font_ = TTF_OpenFont(TAMU_SOURCE_ASSETS "/fonts/NotoSansSC-Bold.otf", 40);
    }
    static void TearDownTestSuite() {
        if (font_) TTF_CloseFont(font_);
        font_ = nullptr;
    }
    static int widthOf(const std::string& s) {
        int w = 0;
        TTF_SizeUTF8(font_, s.c_str(), &w, nullptr);
        return w;
    }
    static TTF_Font* font_;
};
TTF_Font* ChineseLineBreak::font_ = nullptr;

TEST(LineBreakRules, BreakBetweenCjkCharactersButNotAroundPunctuationOrInsideLatinWords) {
    struct Case {
        char32_t before, after;
        bool breaks;
    } cases[] = {
        {U'一', U'共', true},   {U'个', U'，', false}, {U'。', U'你', true},  {U'（', U'1', false},
        {U'字', U'（', true},   {U'字', U'）', false}, {U'「', U'好', false}, {U'好', U'」', false},
        {U'3', U'个', true},    {U'个', U'3', true},   {U'a', U'b', false},   {U'a', U' ', false},
        {U' ', U'字', false},   {U'字', U'？', false}, {U'字', U'、', false}, {U'字', U'！', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::isCjkBreakBetween(c.before, c.after), c.breaks)
            << std::hex << uint32_t(c.before) << " " << uint32_t(c.after);
}

TEST_F(ChineseLineBreak, LinesFitKeepEveryCharacterAndKeepPunctuationWithItsWord) {
    ASSERT_NE(font_, nullptr);
    const std::string texts[] = {
        "小明有三个苹果，小红又给了他两个。现在小明一共有几个苹果？",
        "请家长帮忙：（一）点「开始」；（二）选一个年级、一个章节！",
        "给 Tamu 评分，好吗？我们会很开心。",
        "今天是星期三。那么，再过 54 天是星期几？",
    };
    for (const std::string& text : texts)
        for (int width : {130, 200, 330, 500}) {
            std::vector<std::string> lines = eng::wrapTextLines(font_, text, width);
            std::string joined;
            for (const std::string& line : lines) joined += line;
            EXPECT_EQ(joined, text) << "at " << width;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string& line = lines[i];
                ASSERT_FALSE(line.empty());
                std::string where = "line " + std::to_string(i) + " '" + line + "' at " + std::to_string(width);
                EXPECT_LE(widthOf(line), width) << where;
                if (i > 0) EXPECT_FALSE(eng::isClosingPunctuation(firstOf(line))) << where;
                if (i + 1 < lines.size()) {
                    EXPECT_FALSE(eng::isOpeningPunctuation(lastOf(line))) << where;
                    // Full: the next line's first character would not have fitted as well,
                    // unless the rules kept it off (it closes, or it opens a pair).
                    std::vector<char32_t> next = eng::decodeUtf8(lines[i + 1]);
                    bool kept = (next.size() > 1 && (eng::isClosingPunctuation(next[1]) ||
                                                     !eng::isCjkBreakBetween(next[0], next[1]))) ||
                                eng::isOpeningPunctuation(lastOf(line)) || next[0] == ' ';
                    if (!kept) EXPECT_GT(widthOf(line + eng::encodeUtf8(next[0])), width) << where << " is not full";
                }
            }
        }
}

TEST_F(ChineseLineBreak, AClosingMarkGoesDownWithTheCharacterBeforeItAndAnOpeningOneWithTheNext) {
    ASSERT_NE(font_, nullptr);
    // Three characters fit on a line: "一二" and "三，四", not "一二三" and "，四".
    int three = widthOf("一二三") + 2;
    EXPECT_EQ(eng::wrapTextLines(font_, "一二三，四", three), (std::vector<std::string>{"一二", "三，四"}));
    EXPECT_EQ(eng::wrapTextLines(font_, "一二（三四", three), (std::vector<std::string>{"一二", "（三四"}));
    EXPECT_EQ(eng::wrapTextLines(font_, "一二三四五六", three),
              (std::vector<std::string>{"一二三", "四五六"}));
}

}  // namespace
