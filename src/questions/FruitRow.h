// One row of a fruit sum on the plate: fruit pictures, numbers and signs (size-45 labels)
// side by side at given x positions.
#pragma once
#include <string>
#include <vector>

#include "scene/Node.h"

struct FruitRowItem {
    std::string frame;  // a fruit picture, or empty for a text
    std::string text;
};

inline FruitRowItem rowPicture(const std::string& frame) { return {frame, {}}; }
inline FruitRowItem rowText(const std::string& text) { return {{}, text}; }
inline FruitRowItem rowText(int number) { return {{}, std::to_string(number)}; }

// Item i is centred at (xs[i], y); xs holds at least as many positions as there are items.
void addFruitRow(eng::Node* panel, const std::vector<FruitRowItem>& items, const float* xs, float y);
