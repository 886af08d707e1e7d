#include "ui/AccessibleScreen.h"

#include <algorithm>
#include <cmath>

#include "scene/Director.h"
#include "scene/Focus.h"
#include "ui/Menu.h"

namespace eng {

namespace {
AccessibleNaming& naming() {
    static AccessibleNaming n;
    return n;
}

Announcement& announcement() {
    static Announcement a;
    return a;
}

struct Found {
    AccessibleButton button;
    float top;
};

void collect(Node& n, std::vector<Found>& out) {
    if (!n.isVisible()) return;
    // Opacity is a node's own: a see-through dialog layer still shows its buttons.
    std::optional<std::string> name;
    if (n.opacity() > 0 && naming().name) name = naming().name(n);
    auto* item = dynamic_cast<MenuItem*>(&n);
    if (!name && item && item->isEnabled() && n.opacity() > 0) name = firstTextIn(n);
    if (name) {
        Rect box = Focus::worldBox(&n);  // a node of no size of its own is where its pictures are
        // Pressed at the middle of the part on the screen (a list's rows are wider than it).
        Size screen = Director::instance().designSize();
        float left = std::max(box.minX(), 0.f), right = std::min(box.maxX(), screen.width);
        float bottom = std::max(box.minY(), 0.f), top = std::min(box.maxY(), screen.height);
        Vec2 centre((left + right) / 2, (bottom + top) / 2);
        // Half of it at least: a row scrolled mostly off the list is not offered.
        bool onScreen = left < right && top - bottom >= box.size.height / 2;
        if (onScreen && !name->empty()) out.push_back({{*name, centre, &n}, box.origin.y + box.size.height});
        return;  // a button's own pictures and labels are part of it
    }
    for (Node* c : n.sortedChildren()) collect(*c, out);
}
}  // namespace

std::string firstTextIn(const Node& n) {
    if (std::string own = n.dumpText(); !own.empty()) return own;
    for (Node* c : n.sortedChildren()) {
        if (!c->isVisible()) continue;
        if (std::string text = firstTextIn(*c); !text.empty()) return text;
    }
    return {};
}

std::string AccessibleScreen::signature() const {
    std::string s = heading;
    for (const AccessibleButton& b : buttons) s += '\n' + b.name;
    return s;
}

void setAccessibleNaming(AccessibleNaming n) { naming() = std::move(n); }

AccessibleScreen describeScreen(Node* scene) {
    AccessibleScreen screen;
    if (!scene) return screen;
    std::vector<Found> found;
    // An open dialog takes every touch: only its own buttons can be pressed.
    Node* dialog = Focus::frontScope(scene);
    collect(dialog ? *dialog : *scene, found);
    // Reading order: rows from the top of the screen down (y grows upwards), tops within
    // a third of a button's height of each other counting as one row, each row left to right.
    constexpr float kRow = 40;
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        long rowA = std::lround(-a.top / kRow), rowB = std::lround(-b.top / kRow);
        if (rowA != rowB) return rowA < rowB;
        return a.button.centre.x < b.button.centre.x;
    });
    for (Found& f : found) screen.buttons.push_back(std::move(f.button));
    if (naming().heading) screen.heading = naming().heading(*scene);
    return screen;
}

void pressAt(Vec2 centre) {
    // A touch id of its own, so that it cannot end a finger or the mouse that is down.
    constexpr int kScreenReaderTouch = 999;
    Director& d = Director::instance();
    d.touchBegan(kScreenReaderTouch, centre);
    d.touchEnded(kScreenReaderTouch, centre);
}

void announce(const std::string& text, double seconds) {
    Announcement& a = announcement();
    a.text = text;
    a.seconds = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    ++a.serial;
}

const Announcement& lastAnnouncement() { return announcement(); }

void resetAnnouncements() { announcement() = Announcement{}; }

}  // namespace eng
