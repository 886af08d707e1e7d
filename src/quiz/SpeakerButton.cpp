#include "quiz/SpeakerButton.h"

#include <vector>

#include "base/Log.h"
#include "speech/Speaker.h"
#include "ui/Menu.h"

using namespace eng;

namespace {
// The button's centre this far inside the board's rim; the top corners sit lower, under
// the top bar, which covers the board's top edge.
constexpr float kInset = 52;
constexpr float kTopInset = 100;
constexpr float kAir = 1;          // between the button and what it must not cover
constexpr float kScanStep = 4;     // how finely a crowded board is searched
// On a board with no room for the whole button it may shrink this far (still a large
// target for a small finger).
constexpr float kSmallestScale = 0.8f;

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The boxes of every visible picture and text below `node`, in the board's coordinates
// (`toBoard` takes the node's own coordinates there). Containers that draw nothing
// themselves are looked through.
void collectDrawn(const Node* node, const Transform& toBoard, std::vector<Rect>& out) {
    for (auto& child : node->children()) {
        if (!child->isVisible()) continue;
        Transform childToBoard = toBoard * child->nodeToParentTransform();
        Size s = child->contentSize();
        bool draws = !child->dumpFrame().empty() || !child->dumpText().empty();
        if (draws && s.width > 0 && s.height > 0) out.push_back(childToBoard.applyToRect(Rect(0, 0, s.width, s.height)));
        collectDrawn(child.get(), childToBoard, out);
    }
}

bool isFree(Vec2 centre, float half, const std::vector<Rect>& drawn) {
    Rect spot(centre.x - half, centre.y - half, 2 * half, 2 * half);
    for (const Rect& r : drawn)
        if (overlaps(spot, r)) return false;
    return true;
}

// Where the button stands on the board, and how large. The first free corner (lower
// left, lower right, upper left, upper right); on a board whose corners are all taken,
// the lowest free place along the left or the right edge, then anywhere on the board
// (lowest rows first), the button shrunk a little if it fits nowhere whole. The lower
// left corner when nothing is free.
struct Spot {
    Vec2 centre;
    float scale = 1;
};

Spot freeSpot(Node* board, Size button) {
    Size size = board->contentSize();
    std::vector<Rect> drawn;
    collectDrawn(board, Transform(), drawn);
    const float left = kInset, right = size.width - kInset, bottom = kInset, top = size.height - kTopInset;
    const Vec2 corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    const float half = button.width / 2 + kAir;
    for (Vec2 c : corners)
        if (isFree(c, half, drawn)) return {c, 1};
    for (float scale : {1.0f, kSmallestScale}) {
        float h = button.width * scale / 2 + kAir;
        for (float y = bottom; y <= top; y += kScanStep)
            for (float x : {left, right})
                if (isFree({x, y}, h, drawn)) return {{x, y}, scale};
        for (float y = bottom; y <= top; y += kScanStep)
            for (float x = left; x <= right; x += kScanStep)
                if (isFree({x, y}, h, drawn)) return {{x, y}, scale};
    }
    logWarning("speaker button: no free place on the question board, it covers a picture");
    return {corners[0], 1};
}
}  // namespace

void addSpeakerButton(Node* board, const Utterance& said) {
    if (!board || said.empty()) return;
    auto button = ImageMenuItem::create("say_again_btn1.png", "say_again_btn2.png",
                                        [said](MenuItem*) { g_say(said); });
    Spot spot = freeSpot(board, button->contentSize());
    button->setPosition(spot.centre.x, spot.centre.y);
    button->setScale(spot.scale);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(button);
    board->addChild(menu, 100, kSpeakerButtonTag);
}
