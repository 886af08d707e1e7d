#include "questions/SkillStoryQuestion.h"

#include <algorithm>
#include <cctype>

#include "common/CountedText.h"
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

std::vector<SkillStoryQuestion::Sentence> SkillStoryQuestion::sentences() const {
    auto sentence = [](const char* name, int count = -1) {
        return Sentence{std::string("question_title_story_") + name, count};
    };
    switch (unknown) {
        case Unknown::Difference: return {sentence("sam_has", first), sentence("mia_has", last), sentence("ask_more")};
        case Unknown::Result:
            if (takeAway) return {sentence("in_bowl", first), sentence("eat", change), sentence("ask_left")};
            return {sentence("in_bowl", first), sentence("put_in", change), sentence("ask_now")};
        case Unknown::Change:
            if (takeAway)
                return {sentence("in_bowl", first), sentence("eat_some"), sentence("left", last), sentence("ask_eaten")};
            return {sentence("in_bowl", first), sentence("put_some"), sentence("now_there", last), sentence("ask_put_in")};
        default:
            if (takeAway)
                return {sentence("some_in_bowl"), sentence("eat", change), sentence("left", last), sentence("ask_first")};
            return {sentence("some_in_bowl"), sentence("put_in", change), sentence("now_there", last), sentence("ask_first")};
    }
}

namespace {
// A sentence's places: "{}" its number, "{acc}" its number as an object, "{fruit}" the fruit.
struct Place {
    size_t at, length;
    std::string name;
};
std::vector<Place> placesIn(const std::string& text) {
    std::vector<Place> places;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        places.push_back({open, close + 1 - open, text.substr(open + 1, close - open - 1)});
    }
    return places;
}
}  // namespace

std::vector<std::string> SkillStoryQuestion::storyLines() const {
    const std::string fruitKey = formatText("question_title_fruits%d", fruit);
    std::vector<std::string> lines;
    for (const Sentence& s : sentences()) {
        std::string text = s.count >= 0 ? g_countedString(s.key, s.count) : g_getString(s.key);
        // Without a number the fruit is many ("Some apples are in a bowl").
        const std::string fruitName = s.count >= 0 ? g_countedString(fruitKey, s.count) : g_getString(fruitKey);
        std::vector<Place> places = placesIn(text);
        for (auto place = places.rbegin(); place != places.rend(); ++place)
            text.replace(place->at, place->length, place->name == "fruit" ? fruitName : std::to_string(std::max(s.count, 0)));
        lines.push_back(g_joinWords(text, g_dictionaryLanguage()));
    }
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

// Each sentence is said as its pieces between its places, clips of their own named by the
// sentence's clip and the piece's place ("..._left_one_0", "..._left_one_1", ...); the
// number agrees with the fruit's gender.
Utterance SkillStoryQuestion::spoken() const {
    Utterance said;
    const std::string fruitKey = formatText("question_title_fruits%d", fruit);
    const char genderMark = g_genderMark(g_nounGender(fruitKey));
    for (const Sentence& s : sentences()) {
        const std::string text = s.count >= 0 ? g_countedString(s.key, s.count) : g_getString(s.key);
        const std::string clip = s.count >= 0 ? g_countedClip(s.key, s.count) : s.key;
        size_t at = 0;
        int piece = 0;
        for (const Place& place : placesIn(text)) {
            if (g_hasLetters(text.substr(at, place.at - at))) said.phrase(clip + "_" + std::to_string(piece));
            ++piece;
            if (place.name == "fruit") said.phrase(s.count >= 0 ? g_countedClip(fruitKey, s.count) : fruitKey);
            else said.count(std::max(s.count, 0), genderMark, place.name == "acc");
            at = place.at + place.length;
        }
        if (g_hasLetters(text.substr(at))) said.phrase(clip + "_" + std::to_string(piece));
        said.pause();  // between sentences, also where one ends on its number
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
