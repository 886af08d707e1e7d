#include "questions/SkillSumsToTwentyQuestion.h"

#include <algorithm>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillMakeTenQuestion.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillSumsToTwentyQuestion, 0, 1, 2, 3, 4, 5);

// A ten-frame at height y on the plate, holding the counters given (cells in order), its
// cells from `closedFrom` on closed by lids.
void addFrame(Node* panel, float y, const std::vector<const char*>& counters, int closedFrom = 10) {
    Sprite* frame = addPanelPicture(panel, "tenframe.png", 340, y);
    for (size_t i = 0; i < counters.size() && i < 10; ++i)
        addPanelPicture(frame, counters[i], SkillMakeTenQuestion::cellX(int(i)), SkillMakeTenQuestion::cellY(int(i)));
    for (int i = std::max(closedFrom, 0); i < 10; ++i)
        addPanelPicture(frame, "cell_closed.png", SkillMakeTenQuestion::cellX(i), SkillMakeTenQuestion::cellY(i));
}

std::vector<const char*> repeated(int count, const char* frame) { return std::vector<const char*>(size_t(count), frame); }
std::vector<const char*> joined(std::vector<const char*> a, const std::vector<const char*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

void SkillSumsToTwentyQuestion::createData() {
    form = asked >= 0 && asked < kForms ? asked : randomBelow(kForms);
    teenWhole = false;
    third = 0;
    switch (form) {
        case TurnAround:
            first = 1 + randomBelow(9);
            second = 1 + randomBelow(9);
            if (second == first) second = first % 9 + 1;
            answer = first;
            break;
        case ThreeNumbers: {
            int pair = 1 + randomBelow(9), loose = 1 + randomBelow(9), at = randomBelow(3);
            int numbers[3];
            numbers[at] = loose;
            numbers[at == 0 ? 1 : 0] = pair;
            numbers[at == 2 ? 1 : 2] = 10 - pair;
            first = numbers[0];
            second = numbers[1];
            third = numbers[2];
            answer = 10 + loose;
            break;
        }
        case MakeTen:
            first = 6 + randomBelow(4);
            second = 11 - first + randomBelow(first - 1);
            answer = first + second;
            break;
        case Teen:
            second = 1 + randomBelow(9);
            first = 10;
            teenWhole = randomBelow(2) == 1;
            answer = teenWhole ? second : 10 + second;
            break;
        case TakeThroughTen:
            first = 11 + randomBelow(8);
            second = first - 9 + randomBelow(19 - first);
            answer = first - second;
            break;
        default:
            first = 6 + randomBelow(13);
            second = 1 + randomBelow(first - 1);
            answer = first - second;
            break;
    }
}

std::string SkillSumsToTwentyQuestion::hintText() const {
    return form == UnknownAddend ? formatText("%d + ? = %d", second, first) : "";
}

std::string SkillSumsToTwentyQuestion::expressionText() const {
    switch (form) {
        case TurnAround: return formatText("%d + %d = %d + ?", first, second, second);
        case ThreeNumbers: return formatText("%d + %d + %d = ?", first, second, third);
        case MakeTen: return formatText("%d + %d = ?", first, second);
        case Teen: return teenWhole ? formatText("%d = 10 + ?", 10 + second) : formatText("10 + %d = ?", second);
        default: return formatText("%d - %d = ?", first, second);
    }
}


std::vector<int> SkillSumsToTwentyQuestion::optionValues() const {
    switch (form) {
        case TurnAround: return g_optionsFromMistakes(answer, {first + second, second, answer + 1, answer - 1});
        case ThreeNumbers: return g_optionsFromMistakes(answer, {10, answer + 1, answer - 1, answer + 10});
        case MakeTen: return g_optionsFromMistakes(answer, {10 + second, answer - 1, answer + 1});
        case Teen:
            if (teenWhole) return g_optionsFromMistakes(answer, {10 + second, 10, answer + 1});
            return g_optionsFromMistakes(answer, {second, answer + 1, answer - 1});
        case TakeThroughTen: {
            int ones = first - 10;
            return g_optionsFromMistakes(answer, {10 + (second - ones), answer + 1, answer - 1, first + second});
        }
        default: return g_optionsFromMistakes(answer, {first + second, second, answer + 1, answer - 1});
    }
}

eng::Vec2 SkillSumsToTwentyQuestion::beadPlace(int i, int count, float trainY) {
    int column = i % 10;
    float x = kTrainLeft + column * kBeadPitch + (column >= 5 ? kFiveGap : 0);
    float y = count > 10 ? trainY + (i < 10 ? 0.5f : -0.5f) * kBeadRowPitch : trainY;
    return {x, y};
}

namespace {
void addBead(eng::Node* panel, const char* frame, eng::Vec2 at) { addPanelPicture(panel, frame, at.x, at.y); }
}  // namespace

void SkillSumsToTwentyQuestion::draw() {
    auto panel = addQuestionPanel(this);
    // A difference stands over the addition it is found by, in one text read as one.
    if (form == UnknownAddend) addPanelLabel(panel.get(), expressionText() + "\n" + hintText(), 64, 340, 700);
    else addPanelLabel(panel.get(), expressionText(), 80, 340, 740);
    const char *red = "counter_red.png", *yellow = "counter_yellow.png", *gone = "counter_gone.png";
    switch (form) {
        case TurnAround: {
            int count = first + second;
            for (int i = 0; i < count; ++i) {
                addBead(panel.get(), i < first ? "bead_red.png" : "bead_yellow.png", beadPlace(i, count, kUpperTrainY));
                addBead(panel.get(), i < second ? "bead_yellow.png" : "bead_red.png", beadPlace(i, count, kLowerTrainY));
            }
            break;
        }
        case ThreeNumbers: {
            const int numbers[3] = {first, second, third};
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < numbers[row]; ++i)
                    addBead(panel.get(), row == 1 ? "bead_yellow.png" : "bead_red.png",
                            beadPlace(i, numbers[row], kThreeTrainsY[row]));
            break;
        }
        case MakeTen: {
            int toTen = 10 - first;
            addFrame(panel.get(), kUpperFrameY, joined(repeated(first, red), repeated(toTen, yellow)));
            addFrame(panel.get(), kLowerFrameY, repeated(second - toTen, yellow));
            break;
        }
        case Teen:
            addFrame(panel.get(), kUpperFrameY, repeated(10, red));
            addFrame(panel.get(), kLowerFrameY, repeated(second, red));
            break;
        case TakeThroughTen: {
            int ones = first - 10, fromTen = second - ones;  // the lower frame's all, then the upper's last
            addFrame(panel.get(), kUpperFrameY, joined(repeated(10 - fromTen, red), repeated(fromTen, gone)));
            addFrame(panel.get(), kLowerFrameY, repeated(ones, gone));
            break;
        }
        default:
            // b counters and the cells up to a open: the empty open cells are the answer
            addFrame(panel.get(), kUpperFrameY, repeated(std::min(second, 10), red), first);
            addFrame(panel.get(), kLowerFrameY, repeated(std::max(second - 10, 0), red), first - 10);
            break;
    }
}

Utterance SkillSumsToTwentyQuestion::spoken() const {
    Utterance said;
    said.expression(expressionText());
    if (form == UnknownAddend) said.pause().expression(hintText());
    return said;
}

void SkillSumsToTwentyQuestion::createOptions() { buildShuffledNumberOptions(this, optionValues(), answer); }
