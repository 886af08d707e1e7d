#include "crossword/LevelView.h"

#include <algorithm>
#include <cmath>

#include "actions/Action.h"
#include "common/CreateInitialised.h"
#include "common/GameHelpers.h"
#include "common/Motion.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "base/Log.h"
#include "common/WordLabel.h"
#include "crossword/MapButton.h"
#include "crossword/PuzzlePlayability.h"
#include "crossword/CrosswordLoadingScene.h"
#include "data/UserData.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"
#include "ui/Hold.h"

using namespace eng;

namespace {
constexpr float kTapSlop = 15;     // a touch that ends this close to its start is a tap
constexpr float kPageSwipe = 75;   // a swipe longer than this turns the page
constexpr Color3 kNumberColour{116, 53, 25};
}  // namespace

Ptr<LevelView> LevelView::create(int mapIndex) {
    return g_createInitialised<LevelView>(mapIndex);
}

Ptr<Scene> LevelView::scene(int mapIndex) {
    auto s = Scene::create();
    s->addChild(create(mapIndex));
    return s;
}

Vec2 LevelView::levelPosition(int i) {
    int page = i / kLevelsPerPage, column = i % 4, row = (i % kLevelsPerPage) / 4;
    return Vec2(kPageWidth * float(page) + 135 + 150 * float(column), 1280 - (249 + 150 * float(row)));
}

bool LevelView::init() {
    Size win = Director::instance().designSize();
    openLevels = g_userData.openCrosswordLevel;

    auto background = Sprite::createWithFile("kora/abg.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);
    addChild(ColorLayer::create(Color4{25, 25, 25, 64}));

    auto view = ScrollView::create(win, getContainLayer());
    view->setDirection(ScrollDirection::Horizontal);
    view->removeTouchListener();  // the map moves the pages itself
    setScrollView(view);
    addChild(view);

    TouchListener touch;
    touch.began = [this](const Touch& t) { return onTouchBegan(t); };
    touch.moved = [this](const Touch& t) { onTouchMoved(t); };
    touch.ended = [this](const Touch& t) { onTouchEnded(t); };
    touch.cancelled = [this](const Touch& t) { onTouchCancelled(t); };
    setTouchListener(std::move(touch));
    setKeyListener(KeyListener{[this](KeyCode key) { onBackKey(key); }});

    curPage = std::clamp((g_userData.openCrosswordLevel - 1) / kLevelsPerPage, 0, pageCount - 1);
    scrollToCurPage(0.02f);
    setCurPageBall();

    auto back = ImageMenuItem::create("up1.png", "up2.png", [this](MenuItem* s) { returnMain(s); });
    back->setScale(1.5f);
    back->setPosition(120, 1210);
    g_sayPhraseWhenHeld(back.get(), kSaidBack);
    auto menu = Menu::create();
    menu->addItem(back);
    addChild(menu, 5);

    auto title = Sprite::createWithFile("page_title1.png");
    title->setPosition(360, 1195);
    // The map's back button is half as large again: it reaches x 188, so the caption
    // (centred at 390) keeps to 390 units.
    g_addHeaderWord(title.get(), "word_header_map", 390);
    addChild(title, 4, kTitleTag);
    g_sayPhrase("say_choose_level");
    return true;
}

Ptr<Node> LevelView::getContainLayer() {
    pageCount = 9;
    auto pages = Layer::create();
    pages->setContentSize(Size(kPageWidth * float(pageCount), 1280));
    for (int i = 0; i < kKoraLevelCount; ++i) {
        Ptr<MapButton> item = getSpriteByLevel(i, i >= openLevels);
        item->setPosition(levelPosition(i));
        pages->addChild(item, 2, i);
    }
    return pages;
}

Ptr<MapButton> LevelView::getSpriteByLevel(int index, bool locked) {
    Ptr<Sprite> picture = Sprite::createWithFile(locked ? "level/lock_level.png" : "level/unlock_level.png");
    if (!locked) {
        auto number = BitmapFontLabel::create(std::to_string(index + 1), "level/prim30.fnt");
        number->setAnchorPoint({0.5f, 0.5f});
        number->setScale(1.5f);
        number->setColor(kNumberColour);
        number->setPosition(picture->contentSize().width / 2, picture->contentSize().height / 2);
        picture->addChild(number);
    }
    auto item = MapButton::create();
    item->setDisplay(picture);
    addButton(item, index);
    return item;
}

void LevelView::scrollToCurPage(float duration) {
    Node* pages = scrollView->container();
    pages->stopAllActions();
    pages->runAction(g_moveTo(duration, Vec2(-kPageWidth * float(curPage), 0)));
}

void LevelView::setCurPageBall() {
    Node* balls = getChildByTag(kPageBallsTag);
    if (!balls) {
        auto layer = Layer::create();
        layer->setContentSize(Size(30 * float(pageCount), 30));
        layer->setPosition(360 - float((30 * pageCount - 30) / 2), 135);
        for (int i = 0; i < pageCount; ++i) {
            auto ball = Sprite::createWithFile("level/ball.png");
            ball->setPosition(30 * float(i) - 15, 15);
            ball->setScale(0.7f);
            layer->addChild(ball, 0, i);
            if (i == curPage) ball->runAction(scaleTo(0.2f, 1.0f));
        }
        addChild(layer, 3, kPageBallsTag);
        return;
    }
    for (int i = 0; i < pageCount; ++i) {
        Node* ball = balls->getChildByTag(i);
        if (!ball) continue;
        ball->stopAllActions();
        ball->runAction(i == curPage ? scaleTo(0.2f, 1.0f) : scaleTo(0.5f, 0.7f));
    }
}

void LevelView::buttonTouched(MapButton* item, int phase) {
    Node* pages = scrollView->container();
    pages->removeChildByTag(kHighlightTag);
    if (!item) return;
    if (phase == 0) {
        auto highlight = Sprite::createWithFile("level/sel.png");
        highlight->setScaleX(3);
        highlight->setScaleY(6);
        highlight->setPosition(item->position());
        pages->addChild(highlight, 1, kHighlightTag);
    } else if (phase == 1) {
        int levelNumber = item->getEventId() + 1;
        // A locked level stays shut: the lock would mean nothing if a tap opened it.
        if (levelNumber > openLevels) {
            g_playSound("alert.mp3");
            sayLevel(levelNumber);
            return;
        }
        // A puzzle that cannot be played is left out, and the map stays as it is.
        if (std::string why = unplayableLevelReason(levelNumber); !why.empty()) {
            logWarning("crossword level " + std::to_string(levelNumber) + " is left out: " + why);
            g_playSound("alert.mp3");
            showUnplayableNotice();
            return;
        }
        PlayChoice para;
        para.grade = 1;
        para.chapterOrLevel = levelNumber;
        if (auto loading = CrosswordLoadingScene::sceneWithTargetPara(para)) Director::instance().replaceScene(loading);
    }
}

void LevelView::showUnplayableNotice() {
    removeChildByTag(kNoticeTag);
    auto panel = ColorLayer::create(Color4{40, 30, 20, 220}, 620, 130);
    panel->setPosition(50, 575);  // across the middle of the page, where the eye is
    g_addWord(panel.get(), "word_level_unplayable", Vec2(310, 65), WordStyle{34, colors::white, 580});
    panel->runAction(sequence({delayTime(kNoticeSeconds), fadeOut(0.3f), removeSelf()}));
    addChild(panel, 6, kNoticeTag);
}

void LevelView::adjustScrollView(float dx) {
    if (dx < 0) ++curPage;
    else if (dx > 0) --curPage;
    curPage = std::clamp(curPage, 0, pageCount - 1);
    scrollToCurPage(0.2f);
}

// An open level says its number ("Level 4"), a locked one which level to finish first.
void LevelView::sayLevel(int levelNumber) const {
    if (levelNumber > openLevels) g_say(Utterance().phrase("say_finish_level_first").number(openLevels));
    else g_say(Utterance().phrase("word_level").number(levelNumber));
}

bool LevelView::onTouchBegan(const Touch& touch) {
    touchBeginPos = touch.location;
    offsetBeginPos = scrollView->contentOffset();
    scrollView->container()->stopAllActions();
    sendTouchMessage(touch, 0);
    // A level pressed and held without moving says what it is, and is not opened when let go.
    heldLevel = false;
    unschedule("hold");
    if (MapButton* item = itemAt(touch.location)) {
        scheduleOnce("hold", [this, levelNumber = item->getEventId() + 1](float) {
            heldLevel = true;
            sayLevel(levelNumber);
        }, kHoldSeconds);
    }
    return true;
}

void LevelView::onTouchMoved(const Touch& touch) {
    scrollView->setContentOffset(Vec2(offsetBeginPos.x + (touch.location.x - touchBeginPos.x), 0));
    if (std::fabs(touch.location.x - touchBeginPos.x) >= kTapSlop || std::fabs(touch.location.y - touchBeginPos.y) >= kTapSlop)
        unschedule("hold");
}

void LevelView::onTouchEnded(const Touch& touch) {
    unschedule("hold");
    float dx = touch.location.x - touchBeginPos.x;
    float dy = touch.location.y - touchBeginPos.y;
    if (std::fabs(dx) < kTapSlop && std::fabs(dy) < kTapSlop) {
        if (!heldLevel) sendTouchMessage(touch, 1);
    } else if (std::fabs(dx) > kPageSwipe) {
        adjustScrollView(dx);
        setCurPageBall();
    } else {
        adjustScrollView(0);
    }
    sendTouchMessage(touch, 2);
}

void LevelView::onTouchCancelled(const Touch&) {
    unschedule("hold");
    adjustScrollView(0);
}

void LevelView::returnMain(MenuItem*) {
    g_playSound("click.mp3");
    g_playSound("btn_click.mp3");
    g_showGradeSelect(TransitionKind::PageTurnBackward);
}

void LevelView::onBackKey(KeyCode key) {
    if (key != KeyCode::Back) return;
    g_playSound("btn_click.mp3");
    g_showGradeSelect(TransitionKind::Fade);
}
