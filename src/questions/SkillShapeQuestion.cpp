#include "questions/SkillShapeQuestion.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/CountedText.h"
#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/OptionSets.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillShapeQuestion, 0, 1);

constexpr int kSides[SkillShapeQuestion::kShapes] = {3, 3, 4, 4, 4, 5, 6, 0};
const char* const kOutlines[] = {"circle", "square", "rect"};
const char* const kPartPrompts[] = {"skill_which_halves", "skill_which_thirds", "skill_which_quarters"};
}  // namespace

int SkillShapeQuestion::sidesOf(int s) { return s >= 0 && s < kShapes ? kSides[s] : 0; }

std::string SkillShapeQuestion::partsFrame(int o, int n, bool equal) {
    return formatText("parts_%s_%d_%c.png", kOutlines[o], n, equal ? 'e' : 'u');
}

void SkillShapeQuestion::createData() {
    if (variant == 1) {
        parts = 2 + randomBelow(3);
        outline = randomBelow(3);
        unequalOutline = randomBelow(3);
        otherCount = parts == 3 ? (randomBelow(2) == 0 ? 2 : 4) : 3;
        otherCountOutline = randomBelow(3);
        secondUnequalOutline = (unequalOutline + 1 + randomBelow(2)) % 3;
        return;
    }
    form = randomBelow(2);
    shape = randomBelow(kPolygons);
    answer = kSides[shape];
    if (form == 0) {
        asksCorners = randomBelow(2) == 1;
        return;
    }
    int order[kShapes];
    g_distinctRandomNumbers(kShapes, kShapes, order);
    wrongShapes.clear();
    for (int s : order)
        if (std::abs(kSides[s] - answer) == 1) {
            wrongShapes.push_back(s);
            break;
        }
    for (int s : order)
        if (wrongShapes.size() < 3 && kSides[s] != answer &&
            std::find(wrongShapes.begin(), wrongShapes.end(), s) == wrongShapes.end())
            wrongShapes.push_back(s);
}

std::vector<std::string> SkillShapeQuestion::optionFrames() const {
    if (variant == 1)
        return {partsFrame(outline, parts, true), partsFrame(unequalOutline, parts, false),
                partsFrame(otherCountOutline, otherCount, true), partsFrame(secondUnequalOutline, parts, false)};
    std::vector<std::string> frames = {formatText("shape%d_s.png", shape)};
    for (int s : wrongShapes) frames.push_back(formatText("shape%d_s.png", s));
    return frames;
}

void SkillShapeQuestion::draw() {
    auto panel = addQuestionPanel(this);
    if (variant == 1) {
        addPrompt(panel.get(), kPartPrompts[parts - 2], 54, 340, 560);
        addPanelLabel(panel.get(), g_countedText("skill_equal_parts", parts), 44, 340, 440);
        return;
    }
    if (form == 1) {
        addPanelLabel(panel.get(), g_countedText("skill_which_has_sides", answer), 50, 340, 520);
        return;
    }
    addPrompt(panel.get(), asksCorners ? "skill_how_many_corners" : "skill_how_many_sides", 50, 340, 740);
    addPanelPicture(panel.get(), formatText("shape%d.png", shape), 340, 380);
}

Utterance SkillShapeQuestion::spoken() const {
    // The numbers agree with the parts and the sides ("duas partes", "两个", "两条边").
    auto counted = [](int n, const char* key) { return std::make_pair(n, g_genderMark(g_nounGender(key))); };
    if (variant == 1) {
        auto [n, gender] = counted(parts, "skill_equal_parts");
        return Utterance().phrase(kPartPrompts[parts - 2]).count(n, gender).word("equal_parts");
    }
    if (form == 1) {
        auto [n, gender] = counted(answer, "skill_which_has_sides");
        return Utterance().phrase("say_which_shape_has").count(n, gender).word("sides");
    }
    return Utterance().phrase(asksCorners ? "skill_how_many_corners" : "skill_how_many_sides");
}

void SkillShapeQuestion::createOptions() {
    if (variant == 0 && form == 0) {
        buildShuffledNumberOptions(this, g_optionsFromMistakes(answer, {answer - 1, answer + 1, answer + 2}), answer);
        return;
    }
    clearOptions(this);
    std::vector<std::string> frames = optionFrames();
    int slots[4] = {0, 1, 2, 3};
    g_shuffle(slots, 4);
    for (size_t i = 0; i < frames.size() && i < 4; ++i) addPictureOption(this, slots[i], 4, frames[i]);
    rightAnswerIndex = slots[0];
    makeOptionContainer(this);
}
