// Shapes and their attributes, and shapes cut into halves, thirds and quarters. The
// pictures come from the shapes and cuts of tools/art/data/skill_shapes.json.
//
// Variant 0, sides and corners: the first draw picks the form.
//   Form 0: a shape s = lrand48() % 7 of the polygons (triangle, right triangle, square,
//   rectangle, trapezoid, pentagon, hexagon) large on the board, then lrand48() % 2 asks
//   for its sides (0) or corners (1), as many as each other. Wrong options: one corner
//   missed and one counted twice (the answer -+ 1), then two more.
//   Form 1: "Which shape has n sides?" for the sides n of a polygon s = lrand48() % 7, then
//   one g_distinctRandomNumbers order of all eight shapes (the circle too): the first shape of
//   that order with n - 1 or n + 1 sides (the shape a child mistakes it for), then the next
//   ones whose sides are not n, until there are three. Four pictures on the buttons.
// Variant 1, equal parts: n = 2 + lrand48() % 3 parts (halves, thirds, quarters), the
//   right picture's outline o = lrand48() % 3 (circle, square, rectangle) cut into n equal
//   parts. Wrong pictures, drawn in this order: n unequal parts of outline o1 = lrand48()
//   % 3 (counted the parts, not their size); equal parts but one more or one fewer
//   (thirds for halves and quarters, halves or quarters by lrand48() % 2 for thirds) of
//   outline o2 = lrand48() % 3; n unequal parts of the outline o3 = (o1 + 1 + lrand48() % 2)
//   % 3, another than o1. The four pictures are always four different ones.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillShapeQuestion : public Question {
public:
    SkillShapeQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override {
        if (variant == 1)
            return g_keyOfNumbers({1, parts, outline, std::min(unequalOutline, secondUnequalOutline),
                                   std::max(unequalOutline, secondUnequalOutline), otherCountOutline, otherCount});
        return g_keyOfNumbers({0, form, shape, asksCorners});
    }

    static constexpr int kShapes = 8;     // "shape%d.png", the circle last
    static constexpr int kPolygons = 7;
    static int sidesOf(int shape);        // 0 for the circle
    // The picture of an outline (0 circle, 1 square, 2 rectangle) cut into n parts.
    static std::string partsFrame(int outline, int parts, bool equal);

    // The option pictures, the right one first.
    std::vector<std::string> optionFrames() const;

    int variant;          // 0 sides and corners, 1 equal parts
    int form = 0;         // variant 0: 0 how many, 1 which shape
    int shape = 0;        // the shape asked about
    bool asksCorners = false;
    std::vector<int> wrongShapes;  // form 1
    int parts = 0;        // variant 1
    int outline = 0, unequalOutline = 0, otherCountOutline = 0, secondUnequalOutline = 0, otherCount = 0;
    int answer = 0;       // the sides or corners (variant 0 form 0)
};
