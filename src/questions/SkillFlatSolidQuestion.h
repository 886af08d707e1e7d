// Flat or solid: "Which one is solid?" or "Which one is flat?" over four shapes on the
// buttons, one of the asked kind. The solids (cube, box, ball, cone, cylinder) and their
// faces come from tools/art/data/skill_solids.json, the flat shapes (triangle, square,
// rectangle, circle) are those of the sides-and-corners questions.
//
// The first draw asks for a solid (0) or a flat shape (1).
//   Solid: the solid s = lrand48() % 5. Wrong pictures, in this order: the flat shapes
//   that are its faces or its outline (a cube's square, a ball's circle: the face taken
//   for the solid), then the other flat shapes in the order of one g_distinctRandomNumbers
//   draw of the four, until there are three.
//   Flat: the flat shape f = lrand48() % 4. Wrong pictures: the solids it is a face of,
//   in the table's order, then the other solids in the order of one g_distinctRandomNumbers
//   draw of the five, until there are three.
// The four pictures go to slots shuffled with g_shuffle.
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillFlatSolidQuestion : public Question {
public:
    explicit SkillFlatSolidQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({asksSolid, right}); }

    static constexpr int kSolids = 5, kFlatShapes = 4;
    // The picture of solid s and of flat shape f (f counts the flat shapes, 0 ... 3).
    static std::string solidFrame(int s);
    static std::string flatFrame(int f);
    // The flat shapes (0 ... 3) that are faces of solid s, in the file's order.
    static std::vector<int> facesOf(int s);
    // The index of flat shape f among the sides-and-corners shapes ("shape%d.png").
    static int flatShapeIndex(int f);

    bool asksSolid = true;
    int right = 0;              // the solid or flat shape asked for
    std::vector<int> wrong;     // three shapes of the other kind
};
