#include "quiz/Question.h"

#include <algorithm>

#include "actions/Action.h"
#include "common/Motion.h"
#include "common/Sound.h"
#include "scene/Director.h"
#include "quiz/Chapter.h"
#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "quiz/NumberPad.h"
#include "quiz/SpeakerButton.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kSlideDistance = 500;
constexpr float kSlideInSeconds = 0.2f;
constexpr float kLeaveDistance = 800;

void slideUpIntoPlace(Node* container) {
    if (!container) return;
    Vec2 p = container->position();
    container->setPosition(p.x, p.y - kSlideDistance);
    container->runAction(g_moveBy(kSlideInSeconds, Vec2(0, kSlideDistance)));
}
}  // namespace

Question::Question(Chapter* chapter) : chapter(chapter), gameLayer(chapter ? chapter->gameLayer : nullptr) {}

Question::~Question() {
    for (auto& item : options) item->question = nullptr;
    if (pad) pad->question = nullptr;
}

QuizSession* Question::session() const { return gameLayer ? &gameLayer->session : nullptr; }

void Question::showQuestion() {
    answeredRight = false;
    if (QuizSession* run = session()) run->questionShown(kind, Director::instance().elapsedTime());
    if (chapter) chapter->updateScore();
    createData();
    drawUntilNew();
    draw();
    if (pad) pad->question = nullptr;
    pad = nullptr;
    createOptions();
    Utterance said = spoken();
    g_say(said);
    if (!gameLayer) return;
    addSpeakerButton(gameLayer->getChildByTag(kPictureContainerTag), said);
    slideUpIntoPlace(gameLayer->getChildByTag(kPictureContainerTag));
    slideUpIntoPlace(gameLayer->getChildByTag(kOptionContainerTag));
}

void Question::drawUntilNew() {
    if (!chapter) return;
    for (int draws = 1; draws < kMostDraws && !chapter->claimDraw(this, kind + " " + drawnKey()); ++draws)
        createData();
}

int Question::checkResult(AnswerButton* item) {
    // The question is already leaving: a late tap on any of its buttons changes nothing.
    if (answeredRight || !item) return 0;
    return judge(item->shownAnswer(), item->optionIndex == rightAnswerIndex, [item] { item->showRight(); },
                 [item](bool calm) {
                     // Calm mode leaves no cross behind: the button shakes, dims and the child tries again.
                     if (calm) item->shakeAndDim();
                     else item->showWrong();
                 });
}

int Question::checkWritten(NumberPad* written) {
    if (answeredRight || !written || written->written().empty()) return 0;
    return judge(written->written(), written->writtenValue() == writtenAnswer, [written] { written->showRight(); },
                 [written](bool) { written->showWrong(); });
}

int Question::judge(const std::string& given, bool right, const std::function<void()>& showRight,
                    const std::function<void(bool calm)>& showWrong) {
    QuizAnswer answer;
    answer.right = right;
    QuizSession* run = session();
    if (run) answer = run->answer(given, right, Director::instance().elapsedTime());
    answerJudged(answer.right);
    if (answer.right) {
        answeredRight = true;
        showRight();
        g_playSound("ok.mp3");
        g_sayRightAnswer();
        removeDrawObjects();
        return 1;
    }
    g_playSound("false.mp3");
    g_sayMistake();
    if (gameLayer) {
        gameLayer->showMistakeMark();
        if (answer.gameOver) gameLayer->showGameOver();
    }
    showWrong(run && run->calm());
    return 0;
}

void Question::removeDrawObjects() {
    if (!gameLayer) return;
    // The right answer stays in sight for a moment first; that moment costs no time.
    QuizScreen* screen = gameLayer;
    screen->pauseClock();
    // The chapter moves on only once the picture has left, so the next question's
    // containers never meet the old ones.
    if (Node* picture = screen->getChildByTag(kPictureContainerTag)) {
        picture->runAction(sequence({delayTime(kRightAnswerHoldSeconds), callFunc([screen] { screen->resumeClock(); }),
                                     g_moveBy(kQuestionLeaveSeconds, Vec2(0, kLeaveDistance)),
                                     callFunc([this, picture] {
                                         Ptr<Node> keep(picture);
                                         picture->removeFromParent();
                                         next();
                                     })}));
    } else {
        screen->resumeClock();
        next();
    }
    if (Node* buttons = screen->getChildByTag(kOptionContainerTag))
        buttons->runAction(sequence({delayTime(kRightAnswerHoldSeconds),
                                     g_moveBy(kQuestionLeaveSeconds, Vec2(0, kLeaveDistance)), removeSelf()}));
}

void Question::next() {
    if (chapter) chapter->nextQuestion();
}
