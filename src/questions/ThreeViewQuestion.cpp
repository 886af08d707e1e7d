/*
 * Asks for a true or false verdict on three captioned views of a solid. createData settles only
 * whether the views are in order; draw turns that into an arrangement, and createOptions takes the
 * right verdict from the same flag.
 */
#include "questions/ThreeViewQuestion.h"

#include <cstdlib>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(ThreeViewQuestion);

constexpr float kViewSpacing = 250;
constexpr float kViewScale = 0.8f;
}  // namespace

void ThreeViewQuestion::createData() { viewsCorrect = lrand48() % 2 == 0 ? 1 : 0; }

void ThreeViewQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_threeview", 760);
    Size size = panel->contentSize();
    float cx = size.width / 2, cy = size.height / 2;
    addPanelPicture(panel.get(), formatText("sst%d.png", variant), cx, cy + 120);
    // Each wrong order swaps just two views, so one still stands under its own caption and the
    // child has to check all three.
    ViewOrder order = viewsCorrect == 1 ? kRightViewOrder : kWrongViewOrders[randomBelow(4)];
    const int shown[3] = {order.left, order.middle, order.right};
    for (int i = 0; i < 3; ++i)
        addPrompt(panel.get(), formatText("question_title_view%d", i + 1), 35, cx + kViewSpacing * (i - 1), cy - 150);
    // The captions above keep their order and only the pictures move: for solid 4 and the order 1,
    // 3, 2 the files are sst4_1, sst4_3 and sst4_2.
    for (int i = 0; i < 3; ++i)
        addPanelPicture(panel.get(), formatText("sst%d_%d.png", variant, shown[i]), cx + kViewSpacing * (i - 1), cy - 300)
            ->setScale(kViewScale);
}

Utterance ThreeViewQuestion::spoken() const {
    return Utterance().phrase("question_title_threeview");
}

void ThreeViewQuestion::createOptions() { buildTrueFalseOptions(this, viewsCorrect == 1); }
