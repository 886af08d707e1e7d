// Whether the texts of a screen can be read whole, in whatever language they are in:
//  - a label with a box keeps its lines inside the box (a wrapped text as tall as the box
//    allows, a one-line text as wide);
//  - every label stays inside its room: the nearest enclosing node that has a size (a
//    button, a plate, a table cell, a dialog, the screen), and inside the screen;
//  - no two texts of one layer are drawn over each other (a word's rim copies aside), and
//    no button is drawn over a text that is not its own.
// Labels in a scroll view are checked while they are wholly in its view. Sizes are the
// backend's own text sizes, so the same check measures the desktop's and the browser's
// layout.
#pragma once
#include <string>
#include <vector>

#include "scene/Label.h"

namespace eng {

struct TextOverflow {
    const Label* label = nullptr;
    std::string why;  // "12 wider than its box", "overlaps 'Next'", ...
};

// Every visible label under `root` that does not fit, with the reason; a label may be
// named more than once.
std::vector<TextOverflow> findTextOverflows(Node* root);

}  // namespace eng
