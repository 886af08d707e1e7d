// The level map's own tap dispatch: items register here, and a touch is reported to the
// owner's touchEventAction with the item whose picture lies under it (the one drawn on
// top when pictures overlap), or null.
#pragma once
#include <vector>

#include "input/Touch.h"

class LsTouch;

class LsTouchEvent {
public:
    virtual ~LsTouchEvent() = default;
    // phase: 0 touch began, 1 tap, 2 touch ended.
    virtual void touchEventAction(LsTouch* item, int phase) = 0;

    void addLsTouch(LsTouch* item, int id);
    void removeLsTouch(LsTouch* item);
    void sendTouchMessage(const eng::Touch& touch, int phase);
    // The registered item under a point in design units, or null.
    LsTouch* itemAt(eng::Vec2 point) const;

    std::vector<LsTouch*> touches;  // not owned: the map's pages keep the items
};
