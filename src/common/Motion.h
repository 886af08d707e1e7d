// Less motion, for children whom movement on the screen distracts or upsets: the child's
// own switch in the parents' corner ("Less_Motion", off by default), or the browser's
// prefers-reduced-motion. It stills the falling snow, the sliding boards and rows and the
// star burst, and keeps the game's timing: what would slide in appears in its place when
// the slide would have ended.
#pragma once
#include <string>

#include "actions/Action.h"

bool g_lessMotion();
// Where the switch is kept: each child's profile has its own key for it.
void g_setMotionSwitchKey(const std::string& key);

// moveBy(seconds, delta), or with less motion: a wait of those seconds, then the jump.
eng::Ptr<eng::Action> g_moveBy(float seconds, eng::Vec2 delta);
eng::Ptr<eng::Action> g_moveTo(float seconds, eng::Vec2 position);
