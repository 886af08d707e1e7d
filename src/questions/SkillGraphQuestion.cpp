#include "questions/SkillGraphQuestion.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/Random.h"
#include "common/CountedText.h"
#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillGraphQuestion, 0, 1);

constexpr float kBoardX = 340, kBoardY = 365;  // the board's centre on the plate
constexpr float kZeroUp = 80;                  // the line of 0 above the board's bottom edge
constexpr float kPicturePitch = 76;            // one fruit of a picture graph (80 units high)
// A kind's fruit in the plural: its text and its clip share the name.
std::string pluralKey(int kind) { return formatText("question_title_fruits%d", g_skillFruit(kind)); }
std::string pluralText(int kind) { return g_getString(pluralKey(kind)); }
}  // namespace

float SkillGraphQuestion::columnX(bool bars, int column) {
    static constexpr float kBarColumns[] = {150, 270, 390, 510}, kPictureColumns[] = {170, 310, 450};
    return bars ? kBarColumns[column] : kPictureColumns[column];
}

float SkillGraphQuestion::lineY(int value) { return kZeroUp + kUnit * value; }

void SkillGraphQuestion::createData() {
    int columns = variant == 1 ? 4 : 3, most = variant == 1 ? 10 : 6;
    kinds.assign(columns, 0);
    g_distinctRandomNumbers(kSkillFruitKinds, columns, kinds.data());
    counts.clear();
    for (int c = 0; c < columns; ++c) counts.push_back(1 + randomBelow(most));
    asked = randomBelow(3);
    int pair[2];
    g_distinctRandomNumbers(columns, 2, pair);
    first = pair[0];
    second = pair[1];
    if (asked == 0) {
        answer = counts[first];
        return;
    }
    if (counts[first] == counts[second]) {
        if (counts[second] > 1) --counts[second];
        else ++counts[second];
    }
    if (counts[first] < counts[second]) std::swap(first, second);
    answer = asked == 1 ? counts[first] - counts[second] : counts[first] + counts[second];
}

std::vector<int> SkillGraphQuestion::optionValues() const {
    int longer = counts[first], shorter = counts[second];
    if (asked == 0) {
        int neighbour = counts[first + 1 < int(counts.size()) ? first + 1 : first - 1];
        return g_optionsFromMistakes(answer, {answer + 1, answer - 1, neighbour});
    }
    if (asked == 1) return g_optionsFromMistakes(answer, {longer + shorter, longer, answer + 1, answer - 1});
    return g_optionsFromMistakes(answer, {longer - shorter, answer + 1, answer - 1, longer});
}

std::string SkillGraphQuestion::promptText() const {
    std::string text = asked == 0 ? g_fillInText("skill_graph_how_many", {pluralText(kinds[first])})
                                  : g_fillInText(asked == 1 ? "skill_graph_more" : "skill_graph_together",
                                                 {pluralText(kinds[first]), pluralText(kinds[second])});
    return g_joinWords(text, g_dictionaryLanguage());  // "Combien d'oranges ?"
}

// The prompt is one clip with its fruit in it, as the voice tool makes them
// ("skill_graph_more_f0_f4"), so that its words join as they are written.
std::string SkillGraphQuestion::promptClip() const {
    std::string clip = asked == 0 ? "skill_graph_how_many" : asked == 1 ? "skill_graph_more" : "skill_graph_together";
    clip += formatText("_f%d", g_skillFruit(kinds[first]));
    if (asked != 0) clip += formatText("_f%d", g_skillFruit(kinds[second]));
    return clip;
}

void SkillGraphQuestion::draw() {
    auto panel = addQuestionPanel(this);
    auto prompt = Label::create(promptText(), "Arial", 44, Size(640, 110), TextAlign::Center, VerticalAlign::Center);
    prompt->setPosition(340, 712);
    panel->addChild(prompt);
    bool bars = variant == 1;
    Sprite* board = addPanelPicture(panel.get(), bars ? "bargrid.png" : "picgraph.png", kBoardX, kBoardY);
    for (size_t c = 0; c < counts.size(); ++c) {
        float x = columnX(bars, int(c));
        int fruit = g_skillFruit(kinds[c]);
        if (!bars) {
            for (int i = 0; i < counts[c]; ++i)
                addPanelPicture(board, formatText("sk_fruit%d.png", fruit), x, kZeroUp + kPicturePitch * (i + 0.5f));
            continue;
        }
        for (int i = 0; i < counts[c]; ++i)
            addPanelPicture(board, formatText("barblock%d.png", kinds[c]), x, lineY(i) + kUnit / 2);
        addPanelPicture(board, formatText("sk_graph%d.png", fruit), x, kZeroUp / 2);
    }
    if (bars)
        for (int v = 0; v <= 10; ++v) {
            auto number = Label::create(std::to_string(v), "Arial", 26, Size(), TextAlign::Center, VerticalAlign::Center);
            number->setColor(Color3{58, 42, 26});
            number->setPosition(48, lineY(v));
            markPlaceLabel(number.get());
            board->addChild(number);
        }
}

Utterance SkillGraphQuestion::spoken() const {
    return Utterance().phrase(promptClip());
}

void SkillGraphQuestion::createOptions() { buildShuffledNumberOptions(this, optionValues(), answer); }

std::string SkillGraphQuestion::drawnKey() const {
    std::vector<int> numbers{variant, asked, first, second};
    numbers.insert(numbers.end(), kinds.begin(), kinds.end());
    numbers.insert(numbers.end(), counts.begin(), counts.end());
    return g_keyOfNumbers(numbers);
}
