// The number diagram "graphaddsub.png" in the middle of the plate: two numbers at the top
// with their sign between them, and the result below, joined like a number bond. One of
// the three may be hidden behind a "?".
#pragma once
#include <array>
#include <string>

#include "scene/Node.h"

// values: the top left number, the top right one and the result; hiddenIndex picks the
// one shown as "?" (any other index hides none).
void addNumberDiagram(eng::Node* panel, const std::string& sign, const std::array<int, 3>& values, int hiddenIndex);
