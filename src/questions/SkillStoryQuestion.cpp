#include "questions/SkillStoryQuestion.h"

#include <algorithm>
#include <cctype>

#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "questions/SkillOptions.h"
#include "quiz/Curriculum.h"
#include "scene/Sprite.h"
#include "speech/SpeechRules.h"

REGISTER_QUESTION_CLASS(SkillStoryQuestion, 0, 1);

namespace {
constexpr float kCentreX = 360;
constexpr float kFruitSize = 80;  // shown across, whatever size the picture is drawn at
constexpr float kFruitStep = 92;
constexpr int kPerRow = 5;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

void SkillStoryQuestion::createData() {
    fruit = g_skillFruit(randomBelow(kSkillFruitKinds));
    if (form == 0) {
        unknown = Unknown::Result;
    } else {
        const Unknown kinds[3] = {Unknown::Change, Unknown::Start, Unknown::Difference};
        unknown = kinds[randomBelow(3)];
    }
    takeAway = unknown != Unknown::Difference && randomBelow(2) == 0;
    if (unknown == Unknown::Difference) {
        first = 1 + randomBelow(7);  // both rows of fruit fit across the plate: at most 10
        change = 1 + randomBelow(10 - first);
        last = first + change;
    } else if (takeAway) {
        first = 3 + randomBelow(8);              // 3 ... 10 (up to 20 in form 1)
        if (form == 1) first += randomBelow(11);
        change = 1 + randomBelow(first - 1);     // something is left
        last = first - change;
    } else {
        first = 1 + randomBelow(10);
        change = 1 + randomBelow(10);
        last = first + change;
    }
    answer = unknown == Unknown::Result ? last : unknown == Unknown::Start ? first : change;
}

std::string SkillStoryQuestion::storyKey() const {
    switch (unknown) {
        case Unknown::Difference: return "question_title_story_compare";
        case Unknown::Result: return takeAway ? "question_title_story_take_result" : "question_title_story_add_result";
        case Unknown::Change: return takeAway ? "question_title_story_take_change" : "question_title_story_add_change";
        default: return takeAway ? "question_title_story_take_start" : "question_title_story_add_start";
    }
}

std::vector<std::string> SkillStoryQuestion::storyLines() const {
    const std::string* story = g_findString(storyKey());
    const std::string* name = g_findString(formatText("question_title_fruits%d", fruit));
    std::string text = story ? *story : "?";
    text = replaceAll(text, "{a}", std::to_string(first));
    text = replaceAll(text, "{b}", std::to_string(change));
    text = replaceAll(text, "{c}", std::to_string(last));
    text = replaceAll(text, "{fruit}", name ? *name : "fruit");
    // One sentence a line: each ends at ". ", "? " or a Chinese full stop.
    static const std::string kFullStop = "\u3002";
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        line += text[i];
        bool end = (text[i] == '.' || text[i] == '?') && (i + 1 == text.size() || text[i + 1] == ' ');
        end = end || (line.size() >= kFullStop.size() && line.compare(line.size() - kFullStop.size(), kFullStop.size(), kFullStop) == 0);
        if (end) {
            lines.push_back(line);
            line.clear();
            if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void SkillStoryQuestion::draw() {
    auto panel = addQuestionPanel(this);
    float y = 740;
    for (const std::string& line : storyLines()) {
        addPanelLabel(panel.get(), line, 36, kCentreX, y);
        y -= 52;
    }
    y -= 70;
    if (unknown == Unknown::Difference) {
        // The two children's fruit in two rows from the same left edge, to compare.
        const float step = 60;
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < (row == 0 ? first : last); ++i)
                addFruit(panel.get(), 90 + float(i) * step, y - float(row) * 90, 56);
        return;
    }
    // The fruit the story starts from when that is known, else the fruit at its end, in
    // rows of five.
    const int shown = unknown == Unknown::Start ? last : first;
    for (int i = 0; i < shown; ++i) {
        const int row = i / kPerRow, inRow = std::min(kPerRow, shown - row * kPerRow);
        addFruit(panel.get(), kCentreX + (float(i % kPerRow) - float(inRow - 1) / 2) * kFruitStep,
                 y - float(row) * kFruitStep, kFruitSize);
    }
}

void SkillStoryQuestion::addFruit(eng::Node* panel, float x, float y, float size) const {
    eng::Sprite* picture = addPanelPicture(panel, formatText("sk_fruit%d.png", fruit), x, y);
    if (picture->contentSize().width > 0) picture->setScale(size / picture->contentSize().width);
}

// The story's pieces between its numbers and its fruit are clips of their own, named by
// the story's key and the piece's place ("..._take_change_0", "..._1", ...).
Utterance SkillStoryQuestion::spoken() const {
    Utterance said;
    const std::string key = storyKey();
    const std::string* story = g_findString(key);
    if (!story) return said;
    int piece = 0;
    for (size_t at = 0;;) {
        size_t open = story->find('{', at);
        std::string text = story->substr(at, open == std::string::npos ? std::string::npos : open - at);
        if (g_hasLetters(text))
            said.phrase(key + "_" + std::to_string(piece));
        ++piece;
        if (open == std::string::npos) break;
        size_t close = story->find('}', open);
        if (close == std::string::npos) break;
        const std::string name = story->substr(open + 1, close - open - 1);
        if (name == "a") said.number(first);
        else if (name == "b") said.number(change);
        else if (name == "c") said.number(last);
        else said.phrase(formatText("question_title_fruits%d", fruit));
        at = close + 1;
    }
    return said;
}

std::vector<int> SkillStoryQuestion::wrongNumbers() const {
    // The two numbers the story gives, and them worked the other way: added where they
    // should be taken away and the other way round.
    const int a = unknown == Unknown::Start ? change : first, b = unknown == Unknown::Result ? change : last;
    const int sum = a + b, difference = a > b ? a - b : b - a;
    int otherWay = sum;
    if (unknown == Unknown::Result && !takeAway) otherWay = difference;
    if (unknown == Unknown::Start && takeAway) otherWay = difference;
    return {otherWay, b, a, answer + 1, answer - 1, answer + 2};
}

void SkillStoryQuestion::createOptions() {
    std::vector<std::string> wrong;
    for (int n : wrongNumbers())
        if (n >= 0) wrong.push_back(std::to_string(n));
    buildSkillTextOptions(this, std::to_string(answer), wrong);
}
