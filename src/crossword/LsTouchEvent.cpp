#include "crossword/LsTouchEvent.h"

#include <algorithm>

#include "crossword/LsTouch.h"

namespace {

bool pictureContains(LsTouch* item, eng::Vec2 point) {
    eng::Node* picture = item->getDisplay();
    if (!picture) return false;
    eng::Vec2 local = picture->convertToNodeSpace(point);
    eng::Size s = picture->contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

std::vector<eng::Node*> pathFromRoot(eng::Node* node) {
    std::vector<eng::Node*> path;
    for (; node; node = node->parent()) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

// Is `a` drawn after (on top of) `b`? Their branches are compared below the closest
// common ancestor, in that ancestor's draw order (z, then the later child).
bool drawnAfter(eng::Node* a, eng::Node* b) {
    auto pa = pathFromRoot(a), pb = pathFromRoot(b);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == 0) return false;  // different trees
    if (i == pa.size() || i == pb.size()) return pa.size() > pb.size();  // a child draws over its parent
    auto order = pa[i - 1]->sortedChildren();
    auto ia = std::find(order.begin(), order.end(), pa[i]);
    auto ib = std::find(order.begin(), order.end(), pb[i]);
    return ia > ib;
}

}  // namespace

void LsTouchEvent::addLsTouch(LsTouch* item, int id) {
    item->setEventId(id);
    touches.push_back(item);
}

void LsTouchEvent::removeLsTouch(LsTouch* item) {
    touches.erase(std::remove(touches.begin(), touches.end(), item), touches.end());
}

LsTouch* LsTouchEvent::itemAt(eng::Vec2 point) const {
    LsTouch* winner = nullptr;
    for (LsTouch* item : touches) {
        if (!item->isRunning() || !item->isVisibleInTree() || !pictureContains(item, point)) continue;
        if (!winner || drawnAfter(item, winner)) winner = item;
    }
    return winner;
}

void LsTouchEvent::sendTouchMessage(const eng::Touch& touch, int phase) {
    touchEventAction(itemAt(touch.location), phase);
}
