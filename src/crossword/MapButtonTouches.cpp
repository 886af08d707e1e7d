#include "crossword/MapButtonTouches.h"

#include <algorithm>

#include "crossword/MapButton.h"

namespace {

bool pictureContains(MapButton* item, eng::Vec2 point) {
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

void MapButtonTouches::addButton(MapButton* item, int id) {
    item->setEventId(id);
    touches.push_back(item);
}

void MapButtonTouches::removeButton(MapButton* item) {
    touches.erase(std::remove(touches.begin(), touches.end(), item), touches.end());
}

MapButton* MapButtonTouches::itemAt(eng::Vec2 point) const {
    MapButton* winner = nullptr;
    for (MapButton* item : touches) {
        if (!item->isRunning() || !item->isVisibleInTree() || !pictureContains(item, point)) continue;
        if (!winner || drawnAfter(item, winner)) winner = item;
    }
    return winner;
}

void MapButtonTouches::sendTouchMessage(const eng::Touch& touch, int phase) {
    buttonTouched(itemAt(touch.location), phase);
}
