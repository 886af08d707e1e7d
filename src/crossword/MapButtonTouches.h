// The level map's own tap dispatch: items register here, and a touch is reported to the
// owner's buttonTouched with the item whose picture lies under it (the one drawn on
// top when pictures overlap), or null.
#pragma once
#include <vector>

#include "input/Touch.h"

class MapButton;

class MapButtonTouches {
public:
    virtual ~MapButtonTouches() = default;
    // phase: 0 touch began, 1 tap, 2 touch ended.
    virtual void buttonTouched(MapButton* item, int phase) = 0;

    void addButton(MapButton* item, int id);
    void removeButton(MapButton* item);
    void sendTouchMessage(const eng::Touch& touch, int phase);
    // The registered item under a point in design units, or null.
    MapButton* itemAt(eng::Vec2 point) const;

    std::vector<MapButton*> touches;  // not owned: the map's pages keep the items
};
