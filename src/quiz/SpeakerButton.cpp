#include "quiz/SpeakerButton.h"

#include "speech/Speaker.h"
#include "ui/Menu.h"

using namespace eng;

namespace {
// The button's centre this far inside the board's rim; the top corners sit lower, under
// the top bar, which covers the board's top edge.
constexpr float kInset = 52;
constexpr float kTopInset = 100;
constexpr float kClearance = 46;  // half the button, plus a little air

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The first corner (lower left, lower right, upper left, upper right) where the button
// covers none of the board's pictures and texts; the lower left one when none is free.
Vec2 freeCorner(Node* board) {
    Size size = board->contentSize();
    const Vec2 corners[] = {{kInset, kInset},
                            {size.width - kInset, kInset},
                            {kInset, size.height - kTopInset},
                            {size.width - kInset, size.height - kTopInset}};
    for (Vec2 c : corners) {
        Rect spot(c.x - kClearance, c.y - kClearance, 2 * kClearance, 2 * kClearance);
        bool taken = false;
        for (auto& child : board->children()) taken = taken || (child->isVisible() && overlaps(spot, child->boundingBox()));
        if (!taken) return c;
    }
    return corners[0];
}
}  // namespace

void addSpeakerButton(Node* board, const Utterance& said) {
    if (!board || said.empty()) return;
    auto button = ImageMenuItem::create("say_again_btn1.png", "say_again_btn2.png",
                                        [said](MenuItem*) { g_say(said); });
    Vec2 spot = freeCorner(board);
    button->setPosition(spot.x, spot.y);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(button);
    board->addChild(menu, 100, kSpeakerButtonTag);
}
