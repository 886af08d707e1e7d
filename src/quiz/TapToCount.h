// Counting by touching: the objects of a picture a child may count, each a spot that takes
// a tap. The first tap on a spot marks it with the next number (a yellow badge at its top
// right) and says that number, so the child counts "one, two, three" by touching; a tap on
// a spot already counted says its number again. The count changes no answer: the child
// then writes it on the pad or picks it. The spots take the focus ring, so a child playing
// with keys counts too.
#pragma once
#include <vector>

#include "base/Geometry.h"
#include "scene/Node.h"

class CountSpot : public eng::Node {
public:
    explicit CountSpot(float size);
    std::string className() const override { return "CountSpot"; }
    int number = 0;  // its number once counted, 0 before

private:
    bool onTouchBegan(const eng::Touch& touch);
};

// The spots at `centres` (in `parent`'s coordinates), each `size` units square, added to
// `parent` above its pictures. Returns them in the order given.
std::vector<CountSpot*> g_addCountSpots(eng::Node* parent, const std::vector<eng::Vec2>& centres, float size);
