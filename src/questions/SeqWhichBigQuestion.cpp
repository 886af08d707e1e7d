#include "questions/SeqWhichBigQuestion.h"

#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(SeqWhichBigQuestion);

SeqWhichBigQuestion::SeqWhichBigQuestion(Chapter* chapter)
    : Question(chapter), mulSign(g_getString("question_title_mul")) {}

void SeqWhichBigQuestion::createData() {
    auto allDifferent = [this] {
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (product(i) == product(j)) return false;
        return true;
    };
    do {
        for (int& f : factors) f = 1 + randomBelow(10);
    } while (!allDifferent());
    largestIndex = 0;
    for (int i = 1; i < 4; ++i)
        if (product(i) > product(largestIndex)) largestIndex = i;
}

void SeqWhichBigQuestion::draw() {
    auto panel = addQuestionPanel(this);
    eng::Size plate = panel->contentSize();
    addPrompt(panel.get(), "question_title_bigseq", 50, plate.width / 2, plate.height / 2);
}

Utterance SeqWhichBigQuestion::spoken() const {
    return Utterance().phrase("question_title_bigseq");
}

void SeqWhichBigQuestion::createOptions() {
    clearOptions(this);
    for (int i = 0; i < 4; ++i)
        addTextOption(this, i, 4, formatText("%d %s %d", factors[2 * i], mulSign.c_str(), factors[2 * i + 1]));
    rightAnswerIndex = largestIndex;
    makeOptionContainer(this);
}
