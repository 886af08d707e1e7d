// Words a child reads on buttons, captions and panels. They come from the string
// dictionary by key, never from the pictures, so a translation replaces every word; the
// pictures leave room for them. A word may carry a rim (eight copies in a darker colour
// behind it), the look the drawn buttons had, and shrinks to fit its room.
#pragma once
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "scene/Node.h"

struct WordStyle {
    float size = 40;
    eng::Color3 colour = eng::colors::white;
    float maxWidth = 0;         // 0: any width; otherwise the word is scaled down to fit
    float rim = 0;              // rim width in units; 0: none
    eng::Color3 rimColour = eng::colors::black;
};

// A node holding `text` in the game's bold face, centred on its position.
eng::Ptr<eng::Node> g_makeWordText(const std::string& text, const WordStyle& style);

// The same for the dictionary text of `key`.
eng::Ptr<eng::Node> g_makeWord(const std::string& key, const WordStyle& style);

// Adds the word of `key` to `parent` at `at` (parent coordinates) and returns it.
eng::Node* g_addWord(eng::Node* parent, const std::string& key, eng::Vec2 at, const WordStyle& style, int z = 5);

// The word of a drawn button: white with a rim of the button's darker shade, centred on
// the button's body (5 units above the picture's middle, `dx` to the right of it), at most
// as wide as the body leaves beside its icon, less `gap`.
eng::Node* g_addButtonWord(eng::Node* button, const std::string& key, float size, eng::Color3 rim, float dx = 0,
                           float gap = 0);

// The caption of a header band ("page_title%d.png", 720 x 150): centred at x 390, 88 above
// its lower edge, at most `room` wide so that it stays clear of the back button at the left
// (a larger back button leaves less).
eng::Node* g_addHeaderWord(eng::Node* header, const std::string& key, float room = 480);

// The words of the result dialogs' "restart.png" and "next_btn.png" buttons.
void g_addResultButtonWords(eng::Node* again, eng::Node* next);

// Rim colours of the drawn buttons' words (a darker shade of each fill).
namespace wordrim {
constexpr eng::Color3 green{18, 81, 38}, purple{77, 46, 126}, blue{20, 70, 131}, grey{70, 74, 83},
    teal{12, 79, 73}, red{120, 32, 28}, coral{140, 59, 59}, header{26, 54, 108}, board{25, 48, 88};
}
