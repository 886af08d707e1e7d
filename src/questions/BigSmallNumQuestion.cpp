#include "questions/BigSmallNumQuestion.h"

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/SixNumberOptions.h"
#include "quiz/Curriculum.h"

REGISTER_QUESTION_CLASS(BigSmallNumQuestion);

void BigSmallNumQuestion::createData() {
    int v[6];
    g_distinctRandomNumbers(100, 6, v);
    answer = v[0];
    numbers.clear();
    for (int value : v) {
        numbers.push_back(value);
        if (isMax ? value > answer : value < answer) answer = value;
    }
}

void BigSmallNumQuestion::draw() {
    auto panel = addQuestionPanel(this);
    float h = panel->contentSize().height;
    addPrompt(panel.get(), isMax ? "question_title_maxnum" : "question_title_minnum", 45, 360, h / 2);
}

Utterance BigSmallNumQuestion::spoken() const {
    return Utterance().phrase(isMax ? "question_title_maxnum" : "question_title_minnum");
}

void BigSmallNumQuestion::createOptions() { buildSixNumberOptions(this, numbers, answer); }
