#include "quiz/Question.h"

#include <algorithm>

#include "actions/Action.h"
#include "base/Clock.h"
#include "common/Sound.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "scene/Director.h"
#include "scene/Label.h"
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

void Question::createTiMu() {
    answeredRight = false;
    wrongTaps = 0;
    shownAt = Director::instance().elapsedTime();
    if (chapter) chapter->updateScore();
    createData();
    draw();
    createOptions();
    Utterance said = spoken();
    g_say(said);
    if (!gameLayer) return;
    addSpeakerButton(gameLayer->getChildByTag(kPictureContainerTag), said);
    slideUpIntoPlace(gameLayer->getChildByTag(kPictureContainerTag));
    slideUpIntoPlace(gameLayer->getChildByTag(kOptionContainerTag));
}

int Question::checkResult(MyOptionItem* item) {
    // The question is already leaving: a late tap on any of its buttons changes nothing.
    if (answeredRight || !item) return 0;
    if (item->optionIndex == rightAnswerIndex) {
        recordAnswer(item, true);
        if (gameLayer && wrongTaps == 0) ++gameLayer->firstTryRight;
        answeredRight = true;
        item->changeToTrueState();
        g_playSound("ok.mp3");
        g_sayRightAnswer();
        removeDrawObjects();
        return 1;
    }
    recordAnswer(item, false);
    ++wrongTaps;
    // In calm mode a mistake costs no time and never ends the chapter; it is still marked.
    const bool calm = gameLayer && gameLayer->calm;
    if (gameLayer) {
        if (!calm) gameLayer->timeLeft = std::max(0, gameLayer->timeLeft - kWrongAnswerPenaltySeconds);
        gameLayer->mistakeCount += 1;
    }
    g_playSound("false.mp3");
    g_sayMistake();
    if (gameLayer) {
        gameLayer->showFalseAnimation();
        if (!calm && (gameLayer->timeLeft < 1 || gameLayer->mistakeCount >= 3)) gameLayer->showGameOver();
    }
    // Calm mode leaves no cross behind: the button shakes, dims and the child tries again.
    if (calm) item->shakeAndDim();
    else item->changeToFalseState();
    return 0;
}

namespace {
// The answer as the child saw it: the button's number or word, else its place.
std::string answerOnButton(const MyOptionItem* item) {
    for (auto& child : item->children())
        if (auto* label = dynamic_cast<const Label*>(child.get())) return label->string();
    return "option " + std::to_string(item->optionIndex + 1);
}
}  // namespace

void Question::recordAnswer(MyOptionItem* item, bool right) {
    if (!gameLayer || kind.empty()) return;  // a question drawn outside a chapter (the gallery)
    AnswerRecord a;
    a.profile = g_currentProfile().id;
    a.at = currentTimeSeconds();
    a.mode = gameLayer->practice ? AnswerMode::Practice : gameLayer->calm ? AnswerMode::Calm : AnswerMode::Quiz;
    a.grade = gameLayer->grade;
    a.chapter = gameLayer->chapterIndex;
    a.kind = kind;
    a.given = answerOnButton(item);
    a.correct = right;
    a.firstTry = wrongTaps == 0;
    a.seconds = Director::instance().elapsedTime() - shownAt;
    g_answerHistory().record(a);
}

void Question::removeDrawObjects() {
    if (!gameLayer) return;
    // The right answer stays in sight for a moment first; that moment costs no time.
    GameLayer* screen = gameLayer;
    screen->pauseClock();
    // The chapter moves on only once the picture has left, so the next question's
    // containers never meet the old ones.
    if (Node* picture = screen->getChildByTag(kPictureContainerTag)) {
        picture->runAction(sequence({delayTime(kRightAnswerHoldSeconds), callFunc([screen] { screen->resumeClock(); }),
                                     moveBy(kQuestionLeaveSeconds, Vec2(0, kLeaveDistance)),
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
                                     moveBy(kQuestionLeaveSeconds, Vec2(0, kLeaveDistance)), removeSelf()}));
}

void Question::next() {
    if (chapter) chapter->nextQuestion();
}
