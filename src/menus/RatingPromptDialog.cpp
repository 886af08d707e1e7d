#include "menus/RatingPromptDialog.h"

#include "actions/Action.h"
#include "audio/Audio.h"
#include "common/CreateInitialised.h"
#include "common/Motion.h"
#include "common/Sound.h"
#include "common/WordLabel.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {
constexpr float kRiseDistance = 800;
}

Ptr<RatingPromptDialog> RatingPromptDialog::create() {
    return g_createInitialised<RatingPromptDialog>();
}

bool RatingPromptDialog::init() {
    Size win = Director::instance().designSize();
    initColor(Color4{56, 56, 56, 56});

    auto panel = Sprite::createWithFile("goodmarkDlg.png");
    panel->setPosition(win.width / 2, 280 - kRiseDistance);
    panel->runAction(sequence({g_moveBy(0.3f, Vec2(0, kRiseDistance)), delayTime(0.3f)}));
    addChild(panel);
    g_addWord(panel.get(), "word_rate_question", Vec2(300, 288), WordStyle{42, Color3{58, 42, 26}, 540});
    g_addWord(panel.get(), "word_rate_please", Vec2(300, 232), WordStyle{36, Color3{179, 64, 26}, 540});

    auto cancel = ImageMenuItem::create("goodmark_cancel.png", "goodmark_cancel.png",
                                        [this](MenuItem* s) { cancelBtn(s); });
    auto rate = ImageMenuItem::create("goodmark_ok.png", "goodmark_ok.png", [this](MenuItem* s) { goodMark(s); });
    g_addButtonWord(cancel.get(), "word_later", 36, wordrim::grey);
    g_addButtonWord(rate.get(), "word_rate", 38, wordrim::green, 18);
    auto buttons = Menu::create();
    buttons->addItem(cancel);
    buttons->addItem(rate);
    buttons->alignItemsVertically(1);
    buttons->setPosition(panel->contentSize().width / 2, 90);
    panel->addChild(buttons);

    setUpModalTouches(buttons);
    return true;
}

void RatingPromptDialog::onEnter() {
    ModalDialogLayer::onEnter();
    Audio::instance().pauseBackgroundMusic();
}

void RatingPromptDialog::onExit() {
    ModalDialogLayer::onExit();
    Director::instance().resume();
    if (g_soundOn) Audio::instance().resumeBackgroundMusic();
}

void RatingPromptDialog::close() {
    Ptr<Node> keep(this);
    removeFromParent();
    Director::instance().resume();
}

void RatingPromptDialog::goodMark(MenuItem*) {
    // Remembered only once a grown-up passed the gate: a closed gate asks again later.
    g_openRatingPage([] {
        g_userData.ratingAccepted = true;
        g_saveGoodMarkFlag();
    });
    close();
}

void RatingPromptDialog::cancelBtn(MenuItem*) { close(); }
