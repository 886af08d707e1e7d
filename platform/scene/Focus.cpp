#include "scene/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "scene/Director.h"
#include "scene/DrawContext.h"

namespace eng {

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Whether any part of the node can be seen: inside the screen and every window it is
// seen through.
bool onScreen(const Node* node, const Rect& box) {
    Size screen = Director::instance().designSize();
    if (!overlaps(box, Rect(0, 0, screen.width, screen.height))) return false;
    for (const Node* p = node->parent(); p; p = p->parent()) {
        Rect window;
        if (p->clipsChildren(window) && !overlaps(box, window)) return false;
    }
    return true;
}


void collect(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    if (node->takesFocus() && node->isRunning()) {
        Rect box = Focus::worldBox(node);
        if (box.size.width > 0 && box.size.height > 0 && onScreen(node, box)) out.push_back(node);
    }
    for (Node* child : node->sortedChildren()) collect(child, out);
}

Vec2 middle(const Rect& r) { return Vec2(r.midX(), r.midY()); }

bool holdsSwitchesOff(const Node* node) {
    if (node->keepsSwitchesOff() && node->isRunning()) return true;
    for (const Ptr<Node>& child : node->children())
        if (holdsSwitchesOff(child.get())) return true;
    return false;
}

}  // namespace

// In draw order: the last one drawn is in front.
Node* Focus::frontScope(Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    Node* found = node->isFocusScope() && node->isRunning() ? node : nullptr;
    for (Node* child : node->sortedChildren())
        if (Node* s = frontScope(child)) found = s;
    return found;
}

Rect Focus::worldBox(const Node* node) {
    Transform world = node->nodeToWorldTransform();
    Size s = node->contentSize();
    if (s.width > 0 && s.height > 0) return world.applyToRect(Rect(0, 0, s.width, s.height));
    // A node that only holds its pictures (a level on the map) is where they are.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Ptr<Node>& child : node->children()) {
        Size cs = child->contentSize();
        if (!child->isVisible() || cs.width <= 0 || cs.height <= 0) continue;
        Rect r = child->nodeToWorldTransform().applyToRect(Rect(0, 0, cs.width, cs.height));
        x0 = any ? std::min(x0, r.minX()) : r.minX();
        y0 = any ? std::min(y0, r.minY()) : r.minY();
        x1 = any ? std::max(x1, r.maxX()) : r.maxX();
        y1 = any ? std::max(y1, r.maxY()) : r.maxY();
        any = true;
    }
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

std::vector<Node*> Focus::focusables(Node* root) {
    std::vector<Node*> nodes;
    if (!root) return nodes;
    Node* scope = frontScope(root);
    collect(scope ? scope : root, nodes);
    struct Placed {
        Node* node;
        Rect box;
    };
    std::vector<Placed> placed;
    for (Node* n : nodes) placed.push_back({n, worldBox(n)});
    // Rows from the top down: a node joins the row above when its middle is within half a
    // height of that row's first node; each row then reads from left to right.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.box.midY() > b.box.midY(); });
    std::vector<Node*> ordered;
    for (size_t start = 0; start < placed.size();) {
        const Rect& first = placed[start].box;
        size_t end = start + 1;
        while (end < placed.size() &&
               first.midY() - placed[end].box.midY() < 0.5f * std::min(first.size.height, placed[end].box.size.height))
            ++end;
        std::stable_sort(placed.begin() + long(start), placed.begin() + long(end),
                         [](const Placed& a, const Placed& b) { return a.box.midX() < b.box.midX(); });
        for (size_t i = start; i < end; ++i) ordered.push_back(placed[i].node);
        start = end;
    }
    return ordered;
}

Node* Focus::validFocus() const {
    if (!focused_) return nullptr;
    auto nodes = focusables(Director::instance().runningScene());
    return std::find(nodes.begin(), nodes.end(), focused_.get()) != nodes.end() ? focused_.get() : nullptr;
}

Node* Focus::focused() const { return validFocus(); }

bool Focus::setFocus(Node* node) {
    auto nodes = focusables(Director::instance().runningScene());
    if (!node || std::find(nodes.begin(), nodes.end(), node) == nodes.end()) return false;
    focused_ = Ptr<Node>(node);
    for (Node* p = node->parent(); p; p = p->parent()) p->reveal(node);
    ringShown_ = true;
    sinceStep_ = 0;
    return true;
}

void Focus::showRing() {
    ringShown_ = true;
    if (!validFocus()) {
        auto nodes = focusables(Director::instance().runningScene());
        if (!nodes.empty()) focused_ = Ptr<Node>(nodes.front());
    }
}

void Focus::move(FocusMove direction) {
    auto nodes = focusables(Director::instance().runningScene());
    if (nodes.empty()) return;
    Node* from = validFocus();
    if (!from) {
        setFocus(direction == FocusMove::Previous ? nodes.back() : nodes.front());
        return;
    }
    const long count = long(nodes.size());
    const long at = long(std::find(nodes.begin(), nodes.end(), from) - nodes.begin());
    auto inOrder = [&](long step) { return nodes[size_t(((at + step) % count + count) % count)]; };
    if (direction == FocusMove::Next || direction == FocusMove::Previous) {
        setFocus(inOrder(direction == FocusMove::Next ? 1 : -1));
        return;
    }
    // The nearest node that way (within 45 degrees of it), a step aside counting twice a
    // step along; past the end of a row, on in reading order.
    Vec2 way = direction == FocusMove::Up     ? Vec2(0, 1)
               : direction == FocusMove::Down ? Vec2(0, -1)
               : direction == FocusMove::Left ? Vec2(-1, 0)
                                              : Vec2(1, 0);
    Vec2 here = middle(worldBox(from));
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Node* n : nodes) {
        if (n == from) continue;
        Vec2 d = middle(worldBox(n)) - here;
        float along = d.x * way.x + d.y * way.y;
        float aside = std::fabs(d.x * way.y - d.y * way.x);
        if (along <= 1 || aside > along) continue;
        float score = along + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    bool forward = direction == FocusMove::Right || direction == FocusMove::Down;
    setFocus(best ? best : inOrder(forward ? 1 : -1));
}

bool Focus::press() {
    Node* node = validFocus();
    if (!node) return false;
    Ptr<Node> keep(node);
    Vec2 at = middle(worldBox(node));
    Director& d = Director::instance();
    pressing_ = true;
    d.touchBegan(kPressTouchId, at);
    d.touchEnded(kPressTouchId, at);
    pressing_ = false;
    sinceStep_ = 0;
    return true;
}

bool Focus::pressNumberedChoice(int n) {
    std::vector<Node*> choices;
    for (Node* node : focusables(Director::instance().runningScene()))
        if (node->isNumberedChoice()) choices.push_back(node);
    if (n < 1 || n > int(choices.size())) return false;
    setFocus(choices[size_t(n - 1)]);
    return press();
}

void Focus::setSwitchAccess(SwitchAccess mode, float stepSeconds) {
    if (!std::isfinite(stepSeconds) || stepSeconds < 0.5f || stepSeconds > 60) {
        logWarning("switch access: a step of " + std::to_string(stepSeconds) + " s is out of 0.5 .. 60 s; 2 s used");
        stepSeconds = 2;
    }
    switchMode_ = mode;
    stepSeconds_ = stepSeconds;
    sinceStep_ = 0;
    if (mode != SwitchAccess::Off) showRing();
}

SwitchAccess Focus::activeSwitchAccess() const {
    if (switchMode_ == SwitchAccess::Off) return switchMode_;
    Node* scene = Director::instance().runningScene();
    return scene && holdsSwitchesOff(scene) ? SwitchAccess::Off : switchMode_;
}

bool Focus::touchStarted() {
    if (pressing_) return false;
    if (activeSwitchAccess() == SwitchAccess::Off) {
        hideRing();
        return false;
    }
    showRing();
    press();
    return true;
}

void Focus::screenChanged() {
    focused_.reset();
    sinceStep_ = 0;
}

void Focus::update(float dt) {
    // With switch access, a ring whose node went (a new screen, the next question) moves
    // to the first node of what is there now, and the next step starts from it. Keys
    // bring the ring back themselves: Tab on the first node, Shift+Tab on the last.
    if (ringShown_ && activeSwitchAccess() != SwitchAccess::Off && !validFocus()) {
        showRing();
        sinceStep_ = 0;
        return;
    }
    if (switchMode_ != SwitchAccess::OneSwitch) return;
    if (activeSwitchAccess() != SwitchAccess::OneSwitch) {
        sinceStep_ = 0;
        return;
    }
    sinceStep_ += dt;
    if (sinceStep_ + 1e-4f < stepSeconds_) return;
    sinceStep_ = 0;
    move(FocusMove::Next);
}

double Focus::timeToNextStep() const {
    if (switchMode_ != SwitchAccess::OneSwitch) return std::numeric_limits<double>::infinity();
    return std::max(0.0, double(stepSeconds_ - sinceStep_));
}

void Focus::drawRing(DrawContext& ctx) const {
    if (!ringShown_) return;
    Node* node = validFocus();
    if (!node) return;
    // Black, yellow, black: seen on light and dark pictures alike, and wide enough to see
    // from across a room.
    // A node wider than the screen (a list row) is framed where it is seen.
    Rect box = worldBox(node);
    Size screen = Director::instance().designSize();
    const float x0 = std::max(box.minX(), 16.0f), y0 = std::max(box.minY(), 16.0f);
    const float x1 = std::min(box.maxX(), screen.width - 16), y1 = std::min(box.maxY(), screen.height - 16);
    if (x1 > x0 && y1 > y0) box = Rect(x0, y0, x1 - x0, y1 - y0);
    const Color4 black{0, 0, 0, 255}, yellow{255, 214, 0, 255};
    auto frame = [&](float outset, float width, Color4 color) {
        Rect r(box.minX() - outset, box.minY() - outset, box.size.width + 2 * outset, box.size.height + 2 * outset);
        ctx.fillRect(Transform{}, Rect(r.minX(), r.maxY() - width, r.size.width, width), color);
        ctx.fillRect(Transform{}, Rect(r.minX(), r.minY(), r.size.width, width), color);
        ctx.fillRect(Transform{}, Rect(r.minX(), r.minY(), width, r.size.height), color);
        ctx.fillRect(Transform{}, Rect(r.maxX() - width, r.minY(), width, r.size.height), color);
    };
    frame(16, 16, black);
    frame(12, 8, yellow);
}

void Focus::reset() {
    focused_.reset();
    ringShown_ = pressing_ = false;
    switchMode_ = SwitchAccess::Off;
    stepSeconds_ = 2;
    sinceStep_ = 0;
}

}  // namespace eng
