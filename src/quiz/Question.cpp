#include "quiz/Question.h"

#include <algorithm>

#include "actions/Action.h"
#include "common/Sound.h"
#include "scene/Director.h"
#include "quiz/Chapter.h"
#include "quiz/GameLayer.h"
#include "quiz/MyOptionItem.h"
#include "quiz/SpeakerButton.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kSlideDistance = 500;
constexpr float kSlideInSeconds = 0.2f;
constexpr float kLeaveDistance = 800;
constexpr float kLeaveSeconds = 0.3f;

void slideUpIntoPlace(Node* container) {
    if (!container) return;
    Vec2 p = container->position();
    container->setPosition(p.x, p.y - kSlideDistance);
    container->runAction(moveBy(kSlideInSeconds, Vec2(0, kSlideDistance)));
}
}  // namespace

Question::Question(Chapter* chapter) : chapter(chapter), gameLayer(chapter ? chapter->gameLayer : nullptr) {}

Question::~Question() {
    for (auto& item : options) item->question = nullptr;
}

QuizSession* Question::session() const { return gameLayer ? &gameLayer->session : nullptr; }

void Question::createTiMu() {
    answeredRight = false;
    if (QuizSession* run = session()) run->questionShown(kind, Director::instance().elapsedTime());
    if (chapter) chapter->updateScore();
    createData();
    drawUntilNew();
    draw();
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

int Question::checkResult(MyOptionItem* item) {
    // The question is already leaving: a late tap on any of its buttons changes nothing.
    if (answeredRight || !item) return 0;
    const bool right = item->optionIndex == rightAnswerIndex;
    QuizAnswer answer;
    answer.right = right;
    if (QuizSession* run = session())
        answer = run->answer(item->shownAnswer(), right, Director::instance().elapsedTime());
    answerJudged(answer.right);
    if (answer.right) {
        answeredRight = true;
        item->changeToTrueState();
        g_playSound("ok.mp3");
        g_sayRightAnswer();
        removeDrawObjects();
        return 1;
    }
    g_playSound("false.mp3");
    g_sayMistake();
    if (gameLayer) {
        gameLayer->showFalseAnimation();
        if (answer.gameOver) gameLayer->showGameOver();
    }
    item->changeToFalseState();
    return 0;
}

void Question::removeDrawObjects() {
    if (!gameLayer) return;
    // The chapter moves on only once the picture has left, so the next question's
    // containers never meet the old ones.
    if (Node* picture = gameLayer->getChildByTag(kPictureContainerTag)) {
        picture->runAction(sequence({moveBy(kLeaveSeconds, Vec2(0, kLeaveDistance)), callFunc([this, picture] {
                                         Ptr<Node> keep(picture);
                                         picture->removeFromParent();
                                         next();
                                     })}));
    } else {
        next();
    }
    if (Node* buttons = gameLayer->getChildByTag(kOptionContainerTag))
        buttons->runAction(sequence({moveBy(kLeaveSeconds, Vec2(0, kLeaveDistance)), removeSelf()}));
}

void Question::next() {
    if (chapter) chapter->nextQuestion();
}
