#include "menus/StartLayer.h"

#include "actions/Action.h"
#include "audio/Audio.h"
#include "common/CreateInitialised.h"
#include "common/GameHelpers.h"
#include "common/Motion.h"
#include "common/ScreenCommon.h"
#include "common/Navigation.h"
#include "common/WordLabel.h"
#include "data/Profiles.h"
#include "host/HostBridge.h"
#include "menus/GradeSelectLayer.h"
#include "menus/AgreementDialog.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr int kBallTag = 129;
const Vec2 kParentsButtonPosition(660, 1220);
}

Ptr<StartLayer> StartLayer::create() {
    return g_createInitialised<StartLayer>();
}

bool StartLayer::init() {
    Size win = Director::instance().designSize();

    auto background = Sprite::createWithFile("start.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);

    auto start = ImageMenuItem::create("start_btn1_android.png", "start_btn2_android.png",
                                       [this](MenuItem* s) { StartGame(s); });
    start->setPosition(360, 630);
    g_addButtonWord(start.get(), "word_start", 58, wordrim::green, 22);
    auto quit = ImageMenuItem::create("quit1.png", "quit2.png", [this](MenuItem* s) { QuitGame(s); });
    quit->setPosition(360, 510);
    g_addButtonWord(quit.get(), "word_quit", 44, wordrim::purple);
    auto mainMenu = Menu::create();
    mainMenu->setPosition(0, 0);
    g_sayPhraseWhenHeld(start.get(), "word_start");
    g_sayPhraseWhenHeld(quit.get(), "word_quit");
    mainMenu->addItem(start);
    mainMenu->addItem(quit);
    addChild(mainMenu);

    auto ball = Sprite::createWithFile("qiu.png");
    ball->setPosition(360, 1425);
    addChild(ball, 0, kBallTag);
    ball->runAction(sequence({easeExponentialOut(g_moveBy(0.5f, Vec2(0, -375))), callFunc([this] { repeatQiuMv(); })}));

    auto band = Sprite::createWithFile("xxl.png");
    band->setPosition(825, 810);
    g_addWord(band.get(), "word_subtitle", Vec2(320, 50), WordStyle{40, colors::white, 440, 3.5f, wordrim::coral});
    addChild(band);
    band->runAction(g_moveBy(0.3f, Vec2(-465, 0)));

    auto agreement = ImageMenuItem::create("userLine.png", "userLine2.png", [this](MenuItem* s) { agreementClick(s); });
    agreement->setPosition(80, 195);
    musicBtn = ImageMenuItem::create("music_on_btn1.png", "music_on_btn2.png",
                                     [this](MenuItem* s) { ChangeMusicState(s); });
    musicBtn->setPosition(300, -555);
    auto rate = ImageMenuItem::create("mark_btn1.png", "mark_btn2.png", [this](MenuItem* s) { marketClick(s); });
    rate->setPosition(420, -555);
    voiceBtn = ImageMenuItem::create("voice_on_btn1.png", "voice_on_btn2.png",
                                     [this](MenuItem* s) { ChangeVoiceState(s); });
    voiceBtn->setPosition(190, -555);  // rises with the sound switch, at its left
    for (MenuItem* riser : {static_cast<MenuItem*>(musicBtn.get()), static_cast<MenuItem*>(voiceBtn.get()),
                            static_cast<MenuItem*>(rate.get())})
        riser->runAction(sequence({delayTime(0.2f), easeExponentialOut(g_moveBy(0.3f, Vec2(0, 750)))}));
    // The grown-ups' corner: small and grey in the top corner, behind the parental gate.
    auto parents = ImageMenuItem::create("parents_btn1.png", "parents_btn2.png", [](MenuItem*) {
        g_askParent([] { g_showParentsCorner(); });
    });
    parents->setPosition(kParentsButtonPosition);
    g_sayPhraseWhenHeld(agreement.get(), "word_agreement_title");
    g_sayPhraseWhenHeld(musicBtn.get(), "word_parents_sound");
    g_sayPhraseWhenHeld(voiceBtn.get(), "word_parents_voice");
    g_sayPhraseWhenHeld(rate.get(), "word_rate");
    g_sayPhraseWhenHeld(parents.get(), "word_parents_title");
    auto smallMenu = Menu::create();
    smallMenu->setPosition(0, 0);
    smallMenu->addItem(agreement);
    smallMenu->addItem(musicBtn);
    smallMenu->addItem(voiceBtn);
    smallMenu->addItem(rate);
    smallMenu->addItem(parents);
    addChild(smallMenu);

    updateBgMusicState();
    updateVoiceState();
    addParticle();
    return true;
}

void StartLayer::StartGame(MenuItem*) {
    g_playSound("btn_click.mp3");
    g_showAfterTitle();
}

void StartLayer::QuitGame(MenuItem*) { Director::instance().end(); }

void StartLayer::repeatQiuMv() {
    g_playBgMusic("bg.mp3");
    Node* ball = getChildByTag(kBallTag);
    if (!ball || g_lessMotion()) return;  // with less motion the ball rests where it landed
    ball->runAction(repeatForever(sequence({moveBy(1.5f, Vec2(0, 35)), moveBy(1.5f, Vec2(0, -35)), delayTime(1.5f)})));
}

void StartLayer::ChangeMusicState(MenuItem*) {
    g_soundOn = !g_soundOn;
    // Each child keeps its own sound switch.
    ProfileSwitches switches = g_profileSwitches(g_currentProfile().id);
    switches.sound = g_soundOn;
    g_setProfileSwitches(g_currentProfile().id, switches);
    updateBgMusicState();
}

void StartLayer::updateBgMusicState() {
    Audio& audio = Audio::instance();
    if (g_soundOn) {
        audio.resumeBackgroundMusic();
        audio.resumeAllEffects();
        musicBtn->setPictures("music_on_btn1.png", "music_on_btn2.png");
    } else {
        audio.pauseBackgroundMusic();
        audio.stopAllEffects();
        musicBtn->setPictures("music_off_btn1.png", "music_off_btn1.png");
    }
}

void StartLayer::ChangeVoiceState(MenuItem*) {
    g_setVoiceOn(!g_voiceOn());
    updateVoiceState();
}

void StartLayer::updateVoiceState() {
    if (g_voiceOn()) voiceBtn->setPictures("voice_on_btn1.png", "voice_on_btn2.png");
    else voiceBtn->setPictures("voice_off_btn1.png", "voice_off_btn1.png");
}

void StartLayer::marketClick(MenuItem*) { g_openRatingPage(); }

void StartLayer::agreementClick(MenuItem*) {
    auto dialog = AgreementDialog::create("agreement");
    if (dialog) addChild(dialog, kDialogZOrder, kDialogTag);
}

void StartLayer::addParticle() { g_addSnow(this); }
