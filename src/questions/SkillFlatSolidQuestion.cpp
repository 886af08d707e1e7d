#include "questions/SkillFlatSolidQuestion.h"

#include <algorithm>

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/OptionSets.h"

namespace {
REGISTER_QUESTION_CLASS(SkillFlatSolidQuestion);

// The flat shapes, as indexes of the sides-and-corners shapes: triangle, square,
// rectangle, circle.
constexpr int kFlatShapeIndex[SkillFlatSolidQuestion::kFlatShapes] = {0, 2, 3, 7};
// Each solid's faces and outlines among the flat shapes (as in skill_solids.json).
const std::vector<int> kFaces[SkillFlatSolidQuestion::kSolids] = {{1}, {2}, {3}, {0, 3}, {3, 2}};

// `first`, then the numbers 0 ... n - 1 in one g_distinctRandomNumbers order, without
// repeats, the first three kept.
std::vector<int> threeOf(std::vector<int> first, int n) {
    std::vector<int> order(static_cast<size_t>(n));
    g_distinctRandomNumbers(n, n, order.data());
    first.insert(first.end(), order.begin(), order.end());
    std::vector<int> out;
    for (int v : first)
        if (out.size() < 3 && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    return out;
}
}  // namespace

std::string SkillFlatSolidQuestion::solidFrame(int s) { return formatText("solid%d.png", s); }
std::string SkillFlatSolidQuestion::flatFrame(int f) { return formatText("shape%d_s.png", flatShapeIndex(f)); }
std::vector<int> SkillFlatSolidQuestion::facesOf(int s) { return s >= 0 && s < kSolids ? kFaces[s] : std::vector<int>{}; }
int SkillFlatSolidQuestion::flatShapeIndex(int f) { return kFlatShapeIndex[f >= 0 && f < kFlatShapes ? f : 0]; }

void SkillFlatSolidQuestion::createData() {
    asksSolid = randomBelow(2) == 0;
    if (asksSolid) {
        right = randomBelow(kSolids);
        wrong = threeOf(facesOf(right), kFlatShapes);
        return;
    }
    right = randomBelow(kFlatShapes);
    std::vector<int> solidsWithIt;
    for (int s = 0; s < kSolids; ++s)
        if (std::count(kFaces[s].begin(), kFaces[s].end(), right)) solidsWithIt.push_back(s);
    wrong = threeOf(solidsWithIt, kSolids);
}

void SkillFlatSolidQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), asksSolid ? "skill_which_solid" : "skill_which_flat", 480);
}

Utterance SkillFlatSolidQuestion::spoken() const {
    return Utterance().phrase(asksSolid ? "skill_which_solid" : "skill_which_flat");
}

void SkillFlatSolidQuestion::createOptions() {
    clearOptions(this);
    int slots[4] = {0, 1, 2, 3};
    g_shuffle(slots, 4);
    addPictureOption(this, slots[0], 4, asksSolid ? solidFrame(right) : flatFrame(right), 1.0f);
    for (size_t i = 0; i < wrong.size() && i < 3; ++i)
        addPictureOption(this, slots[i + 1], 4, asksSolid ? flatFrame(wrong[i]) : solidFrame(wrong[i]), 1.0f);
    rightAnswerIndex = slots[0];
    makeOptionContainer(this);
}
