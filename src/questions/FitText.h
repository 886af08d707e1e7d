// Keeps a line of numbers on the question plate: the plate is 680 wide and its lines are
// centred at x 360, so a line wider than the room left on the right would run over the
// plate's edge. Such a line is scaled down to fit; shorter lines keep their size.
#pragma once
#include <string>

#include "scene/Label.h"

constexpr float kPlateLineRoom = 600;

eng::Label* fitToWidth(eng::Label* label, float room = kPlateLineRoom);

// The question's one line across the middle of the plate (centred at x 360, half its
// height up), scaled down to fit as above.
eng::Label* addMiddleLine(eng::Node* panel, const std::string& text, float size);
