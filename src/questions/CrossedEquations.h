// Two equations that cross in one shared box that is never filled in: across,
// rowFirst (sign) [box] = rowResult; down, columnFirst (sign) [box] = columnResult. One
// of the four numbers is hidden behind a "?": 0 rowFirst, 1 columnResult, 2 rowResult,
// 3 columnFirst. The child finds the box from the complete equation and uses it in the
// other one.
#pragma once
#include <string>

#include "scene/Node.h"
#include "speech/Utterance.h"

struct CrossedEquations {
    int rowFirst = 0, rowResult = 0, columnFirst = 0, columnResult = 0;
    int hiddenIndex = 0;

    int hiddenNumber() const;
    // Draws the cross on the plate around its middle, with `sign` in both equations.
    void draw(eng::Node* panel, const std::string& sign) const;
    // The two equations in words, across then down, the shared box as "the box" and the
    // hidden number as "something"; `signWord` is the sign's clip ("plus", "times").
    Utterance spoken(const std::string& signWord) const;
};
