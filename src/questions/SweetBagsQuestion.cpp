#include "questions/SweetBagsQuestion.h"

#include <cstdlib>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS_AS("SugerDaiQuestion", SweetBagsQuestion);

constexpr int kBagSize = 3;
constexpr int kSweetPictures = 11;  // "t0.png" ... "t10.png"

struct MixedBag {
    const char* pattern;
    int countA;
};
constexpr MixedBag kMixedBags[6] = {{"abb", 1}, {"aab", 2}, {"bab", 1}, {"bba", 1}, {"baa", 2}, {"aba", 2}};

constexpr bool bagsAreConsistent() {
    for (const MixedBag& bag : kMixedBags) {
        int a = 0;
        for (int i = 0; i < kBagSize; ++i) a += bag.pattern[i] == 'a';
        if (bag.pattern[kBagSize] != '\0' || a != bag.countA) return false;
    }
    return true;
}
static_assert(bagsAreConsistent(), "each mixed bag holds three sweets, countA of them of kind A");
}  // namespace

void SweetBagsQuestion::createData() {
    priceA = 5 + randomBelow(5);
    priceB = 3 + randomBelow(7);
    answer = priceB;
    const MixedBag& bag = kMixedBags[randomBelow(6)];
    pattern = bag.pattern;
    countA = bag.countA;
    int n = randomBelow(kSweetPictures);
    pictureA = formatText("t%d.png", n);
    pictureB = formatText("t%d.png", (n + 5) % kSweetPictures);  // never the same sweet
}

void SweetBagsQuestion::draw() {
    auto panel = addQuestionPanel(this);
    eng::Node* plate = panel.get();
    addPanelPicture(plate, "guizi.png", 360, 620);
    mixedOnTop = lrand48() & 1;  // which bag is on the upper shelf
    float yA = mixedOnTop ? 550 : 700;
    float yMixed = mixedOnTop ? 700 : 550;
    for (int i = 0; i < kBagSize; ++i) {
        float x = 200 + 120 * i;
        addPanelPicture(plate, pictureA, x, yA);
        addPanelPicture(plate, pattern[i] == 'a' ? pictureA : pictureB, x, yMixed);
    }
    addPanelLabel(plate, formatText("= %d", plainBagPrice()), 48, 580, yA);
    addPanelLabel(plate, formatText("= %d", mixedBagPrice()), 48, 580, yMixed);
    addPanelPicture(plate, pictureB, 340, 400);
    addPanelLabel(plate, "= ?", 48, 420, 400);
}

// The shelves as the board shows them, each price with its money: "The top shelf costs
// nineteen dollars. The bottom shelf costs eighteen dollars. How much is one of these sweets?"
Utterance SweetBagsQuestion::spoken() const {
    Utterance said;
    said.phrase("say_top_shelf_costs").money(100 * (mixedOnTop ? mixedBagPrice() : plainBagPrice())).pause();
    said.phrase("say_bottom_shelf_costs").money(100 * (mixedOnTop ? plainBagPrice() : mixedBagPrice())).pause();
    return said.phrase("say_sweet_price");
}

int SweetBagsQuestion::plainBagPrice() const { return kBagSize * priceA; }

int SweetBagsQuestion::mixedBagPrice() const { return countA * priceA + (kBagSize - countA) * priceB; }

void SweetBagsQuestion::createOptions() { buildStandardOptions(this, answer); }
