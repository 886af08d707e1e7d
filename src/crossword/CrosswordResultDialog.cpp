#include "crossword/CrosswordResultDialog.h"

#include <cstdio>
#include <cstdlib>

#include "actions/Action.h"
#include "audio/Audio.h"
#include "common/CreateInitialised.h"
#include "common/GameHelpers.h"
#include "common/LocalConventions.h"
#include "common/Motion.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/WordLabel.h"
#include "crossword/CrosswordScreen.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kSlide = 760;  // rows slide in from this far right
constexpr float kRowSlideTime = 0.2f;

// Places a node `kSlide` right of its final x and slides it in after `delay`.
void slideIn(Node* node, Vec2 final, float delay) {
    node->setPosition(final.x + kSlide, final.y);
    node->runAction(sequence({delayTime(delay), g_moveBy(kRowSlideTime, Vec2(-kSlide, 0))}));
}

Ptr<Label> yellowText(const std::string& text, float size) {
    auto label = Label::create(text, "Arial", size);
    label->setColor(colors::yellow);
    return label;
}
}  // namespace

Ptr<CrosswordResultDialog> CrosswordResultDialog::create(const CrosswordOutcome& outcome) {
    return g_createInitialised<CrosswordResultDialog>(outcome);
}

bool CrosswordResultDialog::init() {
    initColor(Color4{25, 25, 25, 64});
    Size win = Director::instance().designSize();

    // After the last line the child filled has been said back.
    g_sayAfter(Utterance().phrase("say_puzzle_solved"));

    auto panel = Sprite::createWithFrame("f_bg.png");
    panel->setPosition(win.width / 2, -750);
    addChild(panel, 0, kPanelTag);
    addRows(panel);

    auto buttons = Menu::create();
    auto item = [this, &buttons](const char* normal, const char* pressed, void (CrosswordResultDialog::*fn)(MenuItem*)) {
        auto button = ImageMenuItem::create(normal, pressed, [this, fn](MenuItem* s) { (this->*fn)(s); },
                                            PictureSource::Frame);
        buttons->addItem(button);
        return button;
    };
    auto replay = item("restart.png", "restart2.png", &CrosswordResultDialog::restart);
    auto next = item("next_btn.png", "next_btn2.png", &CrosswordResultDialog::nextGame);
    g_addResultButtonWords(replay.get(), next.get());
    replay->setPosition(lastLevelDone ? 360 : 225, 380);
    next->setPosition(495, 380);
    next->setVisible(!lastLevelDone);
    auto home = item("dlgup1.png", "dlgup2.png", &CrosswordResultDialog::jumpToTitle);
    home->setPosition(220, 220);
    auto rate = item("dlgmark_btn1.png", "dlgmark_btn2.png", &CrosswordResultDialog::toMarket);
    rate->setPosition(360, 220);
    auto share = item("dlgshare_btn1.png", "dlgshare_btn2.png", &CrosswordResultDialog::toShare);
    share->setPosition(500, 220);
    g_sayResultButtonsWhenHeld({replay.get(), next.get(), home.get(), rate.get(), share.get()});
    panel->addChild(buttons);

    followUpDraw = lrand48();
    panel->runAction(sequence({g_moveTo(0.3f, Vec2(win.width / 2, 640)), callFunc([this] { afterEntry(); })}));
    starAnimation(starNum);

    setUpModalTouches(buttons);
    return true;
}

void CrosswordResultDialog::addRows(Node* panel) {
    auto levelLabel = yellowText(std::to_string(para.level), 52);
    levelLabel->setPosition(360, 1800);
    levelLabel->runAction(sequence({delayTime(0.2f), g_moveBy(0.2f, Vec2(0, -800))}));
    panel->addChild(levelLabel, 1);
    g_addWord(panel, "word_level_complete", Vec2(360, 1135), WordStyle{48, Color3{160, 56, 22}, 560});

    // Captions end at x 170 of their frame (370 of the panel), clear of the values.
    auto caption = [panel](const char* frame, const char* word, float y, float lift) {
        auto picture = Sprite::createWithFrame(frame);
        picture->setPosition(300, y);
        panel->addChild(picture, 1);
        Node* text = g_addWord(picture.get(), word, Vec2(170, 25 + lift),
                               WordStyle{36, Color3{255, 226, 122}, 164, 2, wordrim::board});
        text->setAnchorPoint({1, 0.5f});
    };
    caption("txt_sudu.png", "word_time", 900, 0);
    caption("txt_cuo.png", "word_accuracy", 830, 4);  // level with the accuracy value, 4 higher
    caption("txt_score.png", "word_points", 760, 0);
    caption("txt_allScore.png", "word_total", 690, 0);
    addSolvedLine(panel);

    char text[64];
    int s = para.secondsTaken < 0 ? 0 : para.secondsTaken;
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", s / 3600, s / 60 % 60, s % 60);
    auto time = yellowText(text, 38);
    panel->addChild(time, 1);
    slideIn(time, Vec2(490, 900), 0.2f);

    std::snprintf(text, sizeof text, "%s (%d/%d)", g_percentText(int(outcome.earned.accuracy)).c_str(), para.blankCount,
                  para.fillCount);
    auto accuracyLabel = yellowText(text, 38);
    panel->addChild(accuracyLabel, 1);
    slideIn(accuracyLabel, Vec2(500, 834), 0.4f);

    auto digits = [panel](int value, Vec2 at, float delay) {
        auto label = AtlasLabel::create(std::to_string(value), "num.png", 48, 60, ',');  // the quiz's digit atlas
        label->setScale(0.8f);
        panel->addChild(label, 1);
        slideIn(label, at, delay);
    };
    digits(score, Vec2(408, 738), 0.6f);
    digits(outcome.totalPoints, Vec2(408, 668), 0.8f);
}

// The line the child solved, in green cells between the rows and the buttons, shrunk to
// the panel's width when it is long.
void CrosswordResultDialog::addSolvedLine(Node* panel) {
    if (!g_crosswordScreen) return;
    std::vector<std::string> tokens = g_crosswordScreen->lastSolvedLine();
    if (tokens.empty()) return;
    constexpr float kPitch = 62, kRoom = 600;
    auto line = Node::create();
    float width = kPitch * float(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        auto cell = Sprite::createWithFrame("solved_cell.png");
        cell->setPosition(kPitch * (float(i) + 0.5f) - width / 2, 0);
        Size size = cell->contentSize();
        auto text = g_makeWordText(tokens[i], WordStyle{tokens[i].size() > 2 ? 24.0f : 34.0f, Color3{88, 40, 82}, 54});
        text->setPosition(size.width / 2, size.height / 2);
        cell->addChild(text);
        line->addChild(cell);
    }
    line->setPosition(360, 545);
    if (width > kRoom) line->setScale(kRoom / width);
    panel->addChild(line, 1, kSolvedLineTag);
}

void CrosswordResultDialog::starAnimation(int stars) {
    for (int k = 1; k <= 3; ++k) {
        auto star = Sprite::createWithFrame(k <= stars ? "star1.png" : "star2.png");
        float x = 300 + 60 * float(k - 1);
        star->setPosition(x, 1380);
        addChild(star, 2);
        star->runAction(sequence({delayTime(1.2f), g_moveTo(0.2f, Vec2(x, 1090))}));
    }
}

void CrosswordResultDialog::afterEntry() {
    CrosswordScreen* game = g_crosswordScreen;
    if (!game) return;
    bool offerRating = followUpDraw % 2 == 1 && !g_userData.ratingAccepted && para.level >= 6;
    if (offerRating) game->showRatingPrompt();
    else game->maybeShowAd();
}

void CrosswordResultDialog::onEnter() {
    ColorLayer::onEnter();
    if (g_crosswordScreen) g_crosswordScreen->unschedule("updateTime");
    Audio::instance().pauseBackgroundMusic();
}

void CrosswordResultDialog::onExit() {
    ColorLayer::onExit();
    Director::instance().resume();
    if (g_soundOn) Audio::instance().resumeBackgroundMusic();
}

void CrosswordResultDialog::restart(MenuItem* sender) {
    if (g_crosswordScreen) g_crosswordScreen->renew(sender);
}

void CrosswordResultDialog::nextGame(MenuItem*) {
    // A second tap while the dialog slides away must not skip a level.
    if (movingOn || !g_crosswordScreen) return;
    movingOn = true;
    g_crosswordScreen->playNext();
}

void CrosswordResultDialog::jumpToTitle(MenuItem*) {
    g_playSound("btn_click.mp3");
    g_showGradeSelect(TransitionKind::PageTurnBackward);
}

void CrosswordResultDialog::toMarket(MenuItem*) { g_openRatingPage(); }

void CrosswordResultDialog::toShare(MenuItem*) { g_shareApp(); }
