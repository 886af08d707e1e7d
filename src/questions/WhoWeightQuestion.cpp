#include "questions/WhoWeightQuestion.h"

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/OptionSets.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(WhoWeightQuestion);

constexpr int kFruitKinds = 10;
constexpr int kFruits = 4;

// Where the first fruit of each side sits on a balance picture of size (w, h); a level
// balance holds a second fruit 50 further in.
struct FruitSpots {
    float leftX, leftY, rightX, rightY;
};
FruitSpots fruitSpotsOn(const std::string& picture, float w, float h) {
    if (picture == "tp2.png") return {50, h - 80, w - 70, h + 20};
    if (picture == "tp3.png") return {70, h + 20, w - 50, h - 78};
    return {50, h - 15, w - 50, h - 15};
}
}  // namespace

const char* balancePictureFor(const std::string& comparison) {
    if (comparison.find('>') != std::string::npos) return "tp2.png";
    if (comparison.find('<') != std::string::npos) return "tp3.png";
    return "tp1.png";
}

void WhoWeightQuestion::createData() {
    int fruits[kFruits];
    g_distinctRandomNumbers(kFruitKinds, kFruits, fruits);
    fruitPics.clear();
    for (int fruit : fruits) fruitPics.push_back(formatText("f%d.png", fruit));
    comparisons.clear();
    if (variant < 0 || variant >= kBalanceRowCount) return;
    for (const char* comparison : kBalanceRows[variant].comparisons) comparisons.push_back(comparison);
    heaviest = kBalanceRows[variant].heaviest;
}

void WhoWeightQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addPrompt(panel.get(), "question_title_whoweight", 42, 360, 770);
    Size size = panel->contentSize();
    for (size_t i = 0; i < comparisons.size(); ++i) {
        const std::string& text = comparisons[i];
        size_t sign = text.find('>');
        if (sign == std::string::npos) sign = text.find('<');
        if (sign == std::string::npos) sign = text.find('=');
        if (sign == std::string::npos) continue;
        std::string left = text.substr(0, sign), right = text.substr(sign + 1);
        const char* picture = balancePictureFor(text);
        Sprite* balance = addPanelPicture(panel.get(), picture, size.width / 2, size.height / 2 + 200 - 250.0f * i);
        Size b = balance->contentSize();
        FruitSpots spots = fruitSpotsOn(picture, b.width, b.height);
        auto addFruit = [&](char letter, float x, float y) {
            int index = letter - 'a';
            if (index >= 0 && index < static_cast<int>(fruitPics.size()))
                addFruitPicture(balance, fruitPics[index], x, y, kFruitOnDish);
        };
        bool level = std::string(picture) == "tp1.png";  // only a level balance carries pairs
        if (!left.empty()) addFruit(left[0], spots.leftX, spots.leftY);
        if (level && left.size() == 2) addFruit(left[1], spots.leftX + 50, spots.leftY);
        if (!right.empty()) addFruit(right[0], spots.rightX, spots.rightY);
        if (level && right.size() == 2) addFruit(right[1], spots.rightX - 50, spots.rightY);
    }
}

Utterance WhoWeightQuestion::spoken() const {
    return Utterance().phrase("question_title_whoweight");
}

void WhoWeightQuestion::createOptions() {
    clearOptions(this);
    for (int i = 0; i < static_cast<int>(fruitPics.size()); ++i) {
        addPictureOption(this, i, 4, fruitPics[i]);
        if ('a' + i == heaviest) rightAnswerIndex = i;
    }
    makeOptionContainer(this);
}
