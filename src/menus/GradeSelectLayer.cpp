#include "menus/GradeSelectLayer.h"

#include <cstdio>

#include "common/CreateInitialised.h"
#include "common/GameHelpers.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/WordLabel.h"
#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "menus/StartLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
// The puzzles, then grades 1 and 2, then the skills, two to a row.
const Vec2 kButtonPositions[kGradeCount + 1] = {{165, 950}, {530, 950}, {165, 550}, {530, 550}};
}

Ptr<GradeSelectLayer> GradeSelectLayer::create() {
    return g_createInitialised<GradeSelectLayer>();
}

bool GradeSelectLayer::init() {
    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFile("abg1.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);

    addGradeState(0, true);
    for (int g = 1; g <= kGradeCount; ++g)
        if (g_userData.stages[size_t(g - 1)].openChapters > 0) addGradeState(g, true);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    for (auto& b : buttons_) menu->addItem(b, 0, b->tag());
    addChild(menu);

    auto backButton = ImageMenuItem::create("up1.png", "up2.png", [this](MenuItem* s) { returnUpLevel(s); });
    backButton->setPosition(60, 1200);
    g_sayPhraseWhenHeld(backButton.get(), kSaidBack);
    auto backMenu = Menu::create();
    backMenu->setPosition(0, 0);
    backMenu->addItem(backButton);
    addChild(backMenu);

    setKeyListener(KeyListener{[this](KeyCode k) { keyBackClickedProcess(k); }});
    g_sayPhrase("say_choose_grade");
    return true;
}

void GradeSelectLayer::addGradeState(int index, bool enabled) {
    if (!enabled || index < 0 || index > kGradeCount) return;
    char normal[32], pressed[32];
    std::snprintf(normal, sizeof normal, "grade%d_btn1.png", index);
    std::snprintf(pressed, sizeof pressed, "grade%d_btn2.png", index);
    auto button = ImageMenuItem::create(normal, pressed, [this](MenuItem* s) { handleSel(s); });
    button->setTag(kFirstButtonTag + index);
    Vec2 p = kButtonPositions[index];
    button->setPosition(p);
    static const char* const kWords[kGradeCount + 1] = {"word_puzzles", "word_grade1", "word_grade2", "word_grade3"};
    static const Color3 kRims[kGradeCount + 1] = {wordrim::teal, wordrim::blue, wordrim::purple, wordrim::green};
    g_addWord(button.get(), kWords[index], Vec2(150, 68), WordStyle{50, colors::white, 260, 2.5f, kRims[index]});
    g_sayWhenHeld(button.get(), Utterance().phrase(kWords[index]));
    buttons_.push_back(button);

    char progress[32];
    if (index == 0) std::snprintf(progress, sizeof progress, "%d/%d", g_userData.openCrosswordLevel, kKoraLevelCount);
    else std::snprintf(progress, sizeof progress, "%d/%d", g_userData.stages[size_t(index - 1)].openChapters, g_chaptersInGrade(index));
    auto label = Label::create(progress, "Arial", 32);
    label->setColor(colors::yellow);
    label->setPosition(p.x - 30, p.y - button->contentSize().height / 2 - 26);
    addChild(label);
}

void GradeSelectLayer::handleSel(MenuItem* sender) {
    g_playSound("btn_click.mp3");
    int tag = sender->tag();
    if (tag == kFirstButtonTag) g_showLevelMap();
    else g_replaceScreen([=] { return ChapterListLayer::create(tag - kFirstButtonTag); }, TransitionKind::Fade);
}

void GradeSelectLayer::onBackKey() {
    g_playSound("btn_click.mp3");
    g_replaceScreen([=] { return StartLayer::create(); }, TransitionKind::Fade);
}

void GradeSelectLayer::returnUpLevel(MenuItem*) { onBackKey(); }

void GradeSelectLayer::keyBackClickedProcess(KeyCode key) {
    if (key == KeyCode::Back) onBackKey();
}
