// A tappable item of the level map: a node whose picture is its child with tag 100 and
// which carries an event id (the level index). MapButtonTouches finds it under a touch.
#pragma once
#include "scene/Node.h"

class MapButton : public eng::Node {
public:
    static constexpr int kDisplayTag = 100;

    static eng::Ptr<MapButton> create() { return eng::make<MapButton>(); }
    MapButton() { setFocusable(true); }  // the keys reach a level as a tap does
    void setDisplay(eng::Node* picture);
    eng::Node* getDisplay() const { return getChildByTag(kDisplayTag); }
    void setEventId(int id) { eventId = id; }
    int getEventId() const { return eventId; }

    std::string className() const override { return "LsTouch"; }

    int eventId = 0;
};
