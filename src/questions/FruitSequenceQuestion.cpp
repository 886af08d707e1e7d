#include "questions/FruitSequenceQuestion.h"

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/OptionSets.h"

namespace {
REGISTER_QUESTION_CLASS(FruitSequenceQuestion);

constexpr int kPerRow = 8;
}  // namespace

const FruitPattern kFruitPatterns[kFruitPatternCount] = {
    {"01010101"},         // A B, again and again
    {"100010001000"},     // B and three A
    {"110011001100"},     // two B, two A
    {"111001110011100"},  // three B, two A
    {"01001000100001"},   // one A more before each B
    {"10110111011110"},   // one B more after each A
    {"010011000111"},     // one A, one B; then two of each; then three
    {"111011010"},        // one B fewer before each A
    {"100011000111000"},  // B, then two, then three, each followed by three A
    {"100011001110"},     // B, BB, BBB, each followed by fewer A
};

void FruitSequenceQuestion::createData() {
    pattern.clear();
    if (variant < 0 || variant >= kFruitPatternCount) return;
    for (const char* c = kFruitPatterns[variant].cells; *c; ++c) pattern.push_back(*c - '0');
    // r(8) for the eight-long row is the same as its low three bits
    hiddenIndex = randomBelow(static_cast<int>(pattern.size()));
    int a = randomBelow(10);
    fruitPicA = formatText("f%d.png", a);
    fruitPicB = formatText("f%d.png", (a + 3) % 10);
}

void FruitSequenceQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_fruitseq", 700);
    for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
        std::string fruit = i == hiddenIndex ? "quPic.png" : pattern[i] ? fruitPicB : fruitPicA;
        addFruitPicture(panel.get(), fruit, 80 + 80 * (i % kPerRow), 550 - 150 * (i / kPerRow), kFruitInSequence);
    }
}

Utterance FruitSequenceQuestion::spoken() const {
    return Utterance().phrase("question_title_fruitseq");
}

void FruitSequenceQuestion::createOptions() {
    clearOptions(this);
    addPictureOption(this, 0, 2, fruitPicA);
    addPictureOption(this, 1, 2, fruitPicB);
    rightAnswerIndex = hiddenIndex < static_cast<int>(pattern.size()) ? pattern[hiddenIndex] : 0;
    makeOptionContainer(this);
}
