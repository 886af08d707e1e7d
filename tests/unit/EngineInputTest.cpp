// Touches go to the front-most listener that claims them; a claimed touch keeps going to
// its claimer; menu items fire on release inside; tables reuse their cells; typed text goes
// to the front-most node that takes it, and the desktop's Backspace erases only then.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "app/EngineReset.h"
#include "backend/sdl/SdlKeyboard.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"
#include "ui/TableView.h"

using namespace eng;

namespace {

class EngineInput : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { resetEngine(); }

    // A node covering a rectangle that records what reached it.
    Ptr<Node> listener(Rect r, bool claims, std::vector<std::string>& log, const std::string& name, int z = 0) {
        auto n = Node::create();
        n->setPosition(r.origin);
        n->setContentSize(r.size);
        TouchListener l;
        l.began = [=, &log, raw = n.get()](const Touch& t) {
            Vec2 p = raw->convertToNodeSpace(t.location);
            bool inside = p.x >= 0 && p.y >= 0 && p.x <= r.size.width && p.y <= r.size.height;
            if (inside) log.push_back(name + " began");
            return inside && claims;
        };
        l.moved = [&, name](const Touch&) { log.push_back(name + " moved"); };
        l.ended = [&, name](const Touch&) { log.push_back(name + " ended"); };
        n->setTouchListener(l);
        scene->addChild(n, z);
        return n;
    }
    Director& d = Director::instance();
    Ptr<Scene> scene;
};

class Cells : public TableViewDataSource {
public:
    int made = 0;
    int numberOfCellsInTableView(TableView*) override { return 27; }
    Size tableCellSizeForIndex(TableView*, int) override { return Size(700, 123); }
    TableViewCell* tableCellAtIndex(TableView* t, int) override {
        TableViewCell* c = t->dequeueCell();
        if (!c) {
            ++made;
            keep.push_back(TableViewCell::create());
            c = keep.back().get();
        }
        return c;
    }
    std::vector<Ptr<TableViewCell>> keep;
};

}  // namespace

TEST_F(EngineInput, FrontMostClaimerGetsTheTouchAndItsEnd) {
    std::vector<std::string> log;
    auto back = listener(Rect(0, 0, 720, 1280), true, log, "back", 0);
    auto front = listener(Rect(100, 100, 200, 200), true, log, "front", 5);
    d.touchBegan(0, {150, 150});
    d.touchMoved(0, {160, 160});
    d.touchEnded(0, {160, 160});
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(EngineInput, DecliningAndHiddenListenersLetTheTouchThrough) {
    std::vector<std::string> log;
    auto back = listener(Rect(0, 0, 720, 1280), true, log, "back", 0);
    auto decliner = listener(Rect(0, 0, 720, 1280), false, log, "decliner", 5);
    auto hidden = listener(Rect(0, 0, 720, 1280), true, log, "hidden", 9);
    hidden->setVisible(false);
    d.touchBegan(0, {10, 10});
    d.touchEnded(0, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"decliner began", "back began", "back ended"}));
}

TEST_F(EngineInput, MenuItemFiresOnReleaseInsideOnly) {
    int fired = 0;
    auto menu = Menu::create();
    auto item = SpriteMenuItem::create(Sprite::create(), Sprite::create(), [&](MenuItem*) { ++fired; });
    item->setContentSize(Size(200, 100));
    item->setPosition(360, 640);
    menu->addItem(item);
    scene->addChild(menu);

    d.touchBegan(0, {360, 640});
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(item->isSelected());
    d.touchEnded(0, {370, 650});
    EXPECT_EQ(fired, 1);

    // Pressed, slid off, released outside: nothing.
    d.touchBegan(0, {360, 640});
    d.touchMoved(0, {600, 1000});
    EXPECT_FALSE(item->isSelected());
    d.touchEnded(0, {600, 1000});
    EXPECT_EQ(fired, 1);
}

TEST_F(EngineInput, TableBuildsOnlyVisibleCellsAndReusesThemWhileScrolling) {
    Cells source;
    auto table = TableView::create(&source, Size(700, 1066));
    table->setPosition(10, 70);
    scene->addChild(table);
    table->reloadData();
    EXPECT_EQ(table->visibleCells().size(), 9u);  // 1066 / 123, rounded up
    // Cell 0 is at the top of the view.
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->convertToWorldSpace({0, 123}).y, 70 + 1066, 0.5);
    for (int i = 0; i < 46; ++i) table->setContentOffset(table->contentOffset() + Vec2(0, 50));
    EXPECT_LE(source.made, 11);
    EXPECT_NE(table->cellAtIndex(26), nullptr);
}

TEST_F(EngineInput, TypedTextGoesToTheFrontMostTakerAndBackspaceErasesOnlyWhileOneTakesIt) {
    std::vector<std::string> log;
    Director& d = Director::instance();
    auto backKey = Node::create();
    backKey->setKeyListener(KeyListener{[&](KeyCode k) { log.push_back(k == KeyCode::Back ? "back" : "key"); }});
    scene->addChild(backKey);
    auto taker = [&](const std::string& name, int z) {
        auto n = Node::create();
        n->setTextListener(TextListener{[&log, name](const std::string& t) { log.push_back(name + " " + t); },
                                        [&log, name](TextKey k) {
                                            log.push_back(name + (k == TextKey::Erase ? " erase" : " enter"));
                                        }});
        scene->addChild(n, z);
        return n;
    };
    auto type = [&](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        EXPECT_TRUE(handleKeyboardEvent(e, d));
    };
    auto press = [&](SDL_Keycode key) {  // down, then up, as SDL sends a key
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            EXPECT_TRUE(handleKeyboardEvent(e, d));
        }
    };

    press(SDLK_BACKSPACE);  // nothing takes text: the back key
    type("x");              // and typing goes nowhere
    EXPECT_FALSE(d.wantsTextInput());
    auto behind = taker("behind", 1);
    auto front = taker("front", 2);
    EXPECT_TRUE(d.wantsTextInput());
    type("\u00e9");
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    press(SDLK_ESCAPE);  // Escape stays the back key
    front->removeFromParent();
    type("a");
    behind->removeTextListener();
    press(SDLK_BACKSPACE);
    EXPECT_FALSE(d.wantsTextInput());
    EXPECT_EQ(log, (std::vector<std::string>{"back", "front \u00e9", "front erase", "front enter", "back", "behind a",
                                             "back"}));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(handleKeyboardEvent(motion, d));
}
