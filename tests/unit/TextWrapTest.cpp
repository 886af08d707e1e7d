// The SDL backend's own line breaking gives the same lines, the same picture size and the
// same pixels as SDL_ttf's wrapped rendering, for the kinds of text the game shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "backend/sdl/SdlTextWrap.h"

using eng::TextAlign;
using eng::renderWrappedText;
using eng::wrapTextLines;

namespace {

class TextWrap : public ::testing::Test {
protected:
    // One font serves the whole suite. SDL_ttf counts its initialisations, so TTF_Init runs only
    // if nobody has done it yet. TTF_OpenFont gives null on failure, which is why each test
    // asserts font_ before using it.
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) TTF_Init();
        font_ = TTF_OpenFont(TAMU_SOURCE_ASSETS "/fonts/LiberationSans-Bold.ttf", 28);
    }
    static void TearDownTestSuite() {
        if (font_) TTF_CloseFont(font_);
        font_ = nullptr;
    }
    static TTF_Font* font_;
};
TTF_Font* TextWrap::font_ = nullptr;

// The two pictures as rows of pixels; a difference names the first pixel that differs.
std::string difference(SDL_Surface* want, SDL_Surface* got) {
    // Two missing pictures count as agreement; only one missing is a difference.
    if (!want || !got) return want == got ? "" : std::string("one picture is missing");
    if (want->w != got->w || want->h != got->h)
        return "size " + std::to_string(got->w) + "x" + std::to_string(got->h) + ", expected " +
               std::to_string(want->w) + "x" + std::to_string(want->h);
    // The loop below compares whole 32-bit values, which means something only when both surfaces
    // lay out their channels alike.
    if (want->format->format != got->format->format) return "pixel format differs";
    for (int y = 0; y < want->h; ++y) {
        // The pitch is a row's length in bytes and may exceed 4 * w, so the row start is found in
        // bytes before the cast. Padding at the end of a row is not compared.
        auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(want->pixels) + y * want->pitch);
        auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got->pixels) + y * got->pitch);
        for (int x = 0; x < want->w; ++x)
            if (a[x] != b[x]) return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
    }
    return "";
}

}  // namespace

TEST_F(TextWrap, DrawsWhatSdlTtfDrawsForEveryKindOfText) {
    ASSERT_NE(font_, nullptr);
    const std::string agreement =
        "Hello, grown-ups!\n\nTamu is a maths practice game for children from five to eight. Here is, in plain "
        "words, what it does and does not do.\n\nYour child's data\nThe game collects no personal data.";
    const std::string texts[] = {
        "17",
        "How many apples are there?",
        agreement,
        "a\n\nb\n",
        "\nstarts with a line end",
        "  leading spaces and trailing ones   ",
        "Supercalifragilisticexpialidociousnessesandmoreletters",
        "tab\tseparated\twords that wrap around here",
        "7 × ? = 56   Größe, café, naïve: ünïcödé words wrap too",
        "windows\r\nline ends\r\n",
        "x",
    };
    // For SDL_ttf a wrap width of 0 means breaking at line ends only.
    const int widths[] = {0, 120, 400, 680};
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    // Kept in the same order as aligns, since one index picks from both arrays.
    const int ttfAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    const SDL_Color white{255, 255, 255, 255};
    for (const std::string& text : texts)
        for (int width : widths)
            for (int a = 0; a < 3; ++a) {
                // SDL_ttf keeps the alignment as a setting of the font, so it has to be set before
                // each reference picture; renderWrappedText takes it as an argument.
                TTF_SetFontWrappedAlign(font_, ttfAlign[a]);
                SDL_Surface* want = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, Uint32(width));
                SDL_Surface* got = renderWrappedText(font_, text, width, aligns[a]);
                EXPECT_EQ(difference(want, got), "") << "'" << text << "' at width " << width << ", align " << a;
                SDL_FreeSurface(want);
                SDL_FreeSurface(got);
            }
}

TEST_F(TextWrap, BreaksAtTheLastSpaceThatFitsAndInsideAWordThatFitsNowhere) {
    ASSERT_NE(font_, nullptr);
    std::vector<std::string> lines = wrapTextLines(font_, "one two three four\nfive", 150);
    // This must stop the test on failure, because front() and back() need a vector that is not
    // empty.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "one two ");  // a line cut at a space keeps it
    EXPECT_EQ(lines.back(), "five");       // the line end itself is dropped
    // With no space to break at, the 200 letters have to be cut inside the word. Each piece must
    // fit the width and hold at least one letter.
    for (const std::string& line : wrapTextLines(font_, std::string(200, 'm'), 150)) {
        int w = 0;
        TTF_SizeUTF8(font_, line.c_str(), &w, nullptr);
        EXPECT_LE(w, 150);
        EXPECT_FALSE(line.empty());
    }
}
