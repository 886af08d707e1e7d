// The focus ring's rules on a small hand-made screen: reading order with rows that are not
// quite level, what cannot take the ring (hidden, disabled, off the screen, behind a
// dialog), the arrows' nearest neighbour, presses that reach the item as a tap does, and
// the SDL keys that play.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/EngineReset.h"
#include "backend/sdl/SdlKeyboard.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

using namespace eng;

namespace {

class FocusRules : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        scene = Scene::create();
        menu = Menu::create();
        scene->addChild(menu);
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { resetEngine(); }

    // A 100 x 80 item centred at (x, y) that logs its name when it fires.
    MenuItem* item(const std::string& name, float x, float y, Menu* into = nullptr) {
        auto i = make<MenuItem>();
        i->setContentSize(Size(100, 80));
        i->setPosition(x, y);
        i->setName(name);
        i->setCallback([this, name](MenuItem*) { pressed.push_back(name); });
        (into ? into : menu.get())->addItem(i);
        return i.get();
    }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (Node* n : Focus::focusables(scene)) names.push_back(n->name());
        return names;
    }
    std::string focusedName() {
        Node* n = d.focus().focused();
        return n ? n->name() : "(none)";
    }

    Director& d = Director::instance();
    Ptr<Scene> scene;
    Ptr<Menu> menu;
    std::vector<std::string> pressed;
};

TEST_F(FocusRules, ReadsRowsFromTheTopDownAndEachRowLeftToRight) {
    // Added out of order, and the row's items a little off level, as laid-out buttons are.
    item("c", 600, 1000);
    item("a", 100, 1010);
    item("b", 350, 990);
    item("e", 360, 500);
    item("d", 120, 520);
    MenuItem* hidden = item("hidden", 360, 800);
    hidden->setVisible(false);
    item("disabled", 360, 700)->setEnabled(false);
    item("offscreen", 1500, 700);
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Tab and Shift+Tab go round that order; the first key shows the ring on the first.
    EXPECT_FALSE(d.focus().ringShown());
    d.keyPressed(PlayKey::Tab);
    EXPECT_EQ(focusedName(), "a");
    d.keyPressed(PlayKey::ShiftTab);
    EXPECT_EQ(focusedName(), "e") << "back from the first wraps to the last";
    d.keyPressed(PlayKey::Tab);
    EXPECT_EQ(focusedName(), "a");
}

TEST_F(FocusRules, ArrowsGoToTheNearestItemThatWayAndOnInReadingOrderAtAnEdge) {
    item("a", 100, 1000);
    item("b", 600, 1000);
    item("c", 120, 500);
    item("d", 580, 500);
    d.focus().setFocus(Focus::focusables(scene).front());
    const struct {
        PlayKey key;
        const char* to;
    } steps[] = {{PlayKey::Down, "c"}, {PlayKey::Right, "d"}, {PlayKey::Up, "b"}, {PlayKey::Left, "a"},
                 {PlayKey::Up, "d"},   // nothing above the top row: back in reading order, round to the last
                 {PlayKey::Right, "a"}};  // nothing right of the last: on to the first
    for (const auto& s : steps) {
        d.keyPressed(s.key);
        EXPECT_EQ(focusedName(), s.to);
    }
}

TEST_F(FocusRules, EnterAndSpacePressThroughTheTapPathAndATapHidesTheRing) {
    item("a", 200, 600);
    item("b", 500, 600);
    d.keyPressed(PlayKey::Enter);
    EXPECT_TRUE(pressed.empty()) << "the first key only shows where the ring is";
    d.keyPressed(PlayKey::Enter);
    d.keyPressed(PlayKey::Right);
    d.keyPressed(PlayKey::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"a", "b"}));
    d.touchBegan(0, Vec2(200, 600));
    d.touchEnded(0, Vec2(200, 600));
    EXPECT_EQ(pressed.back(), "a") << "a tap still works as before";
    EXPECT_FALSE(d.focus().ringShown());
}

TEST_F(FocusRules, AnOpenDialogKeepsTheRingOnItsButtons) {
    item("behind", 360, 900);
    auto dialog = Layer::create();
    dialog->setFocusScope(true);
    auto dialogMenu = Menu::create();
    dialog->addChild(dialogMenu);
    item("ok", 360, 400, dialogMenu.get());
    scene->addChild(dialog, 10);
    EXPECT_EQ(order(), (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(d.focus().setFocus(scene->children().front()->children().front().get()));
    dialog->removeFromParent();
    EXPECT_EQ(order(), (std::vector<std::string>{"behind"}));
}

TEST_F(FocusRules, DigitsPressTheNumberedChoicesInReadingOrder) {
    item("back", 60, 1200);
    for (auto [name, x, y] : {std::tuple{"two", 540.f, 300.f}, {"one", 180.f, 300.f}, {"three", 180.f, 150.f}})
        item(name, x, y)->setNumberedChoice(true);
    d.keyPressed(PlayKey::Digit2);
    d.keyPressed(PlayKey::Digit4);  // no fourth: nothing
    d.keyPressed(PlayKey::Digit1);
    d.keyPressed(PlayKey::Digit3);
    EXPECT_EQ(pressed, (std::vector<std::string>{"two", "one", "three"}));
}

// The window's keys: each play key reaches the director as it goes down, a held key
// repeats nothing, and typing a name keeps Space and the digits for the name.
TEST_F(FocusRules, TheWindowsKeysPlayExceptWhileANameIsTyped) {
    item("a", 200, 600);
    item("b", 500, 600);
    auto down = [](SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    };
    handleKeyboardEvent(down(SDLK_TAB), d);
    EXPECT_EQ(focusedName(), "a");
    handleKeyboardEvent(down(SDLK_RIGHT), d);
    EXPECT_EQ(focusedName(), "b");
    handleKeyboardEvent(down(SDLK_TAB, KMOD_LSHIFT), d);
    EXPECT_EQ(focusedName(), "a");
    handleKeyboardEvent(down(SDLK_RETURN, KMOD_NONE, 1), d);
    EXPECT_TRUE(pressed.empty()) << "a held key repeats no press";
    handleKeyboardEvent(down(SDLK_KP_ENTER), d);
    EXPECT_EQ(pressed, (std::vector<std::string>{"a"}));

    std::string typed;
    scene->setTextListener(TextListener{[&](const std::string& t) { typed += t; }, nullptr});
    handleKeyboardEvent(down(SDLK_SPACE), d);
    handleKeyboardEvent(down(SDLK_TAB), d);
    EXPECT_EQ(focusedName(), "a") << "while a name is typed the keys are the name's";
    EXPECT_EQ(pressed.size(), 1u);
}

// A node that takes digits (a number pad) gets every digit key and Backspace before the
// numbered choices and the back key; a key it does not claim plays as before.
TEST_F(FocusRules, ANodeThatTakesDigitsGetsThemAndBackspaceBeforeTheChoicesAndTheBackKey) {
    item("one", 180, 300)->setNumberedChoice(true);
    auto key = [](Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    };
    int backs = 0;
    KeyListener back;
    back.released = [&](KeyCode k) { backs += k == KeyCode::Back; };
    menu->setKeyListener(std::move(back));
    std::string written;
    auto pad = make<Node>();
    KeyListener digits;
    digits.pressed = [&](PlayKey k) {
        if (k == PlayKey::Erase && !written.empty()) written.pop_back();
        else if (digitOfKey(k) >= 0) written += char('0' + digitOfKey(k));
        else return false;
        return true;
    };
    pad->setKeyListener(std::move(digits));
    scene->addChild(pad);
    for (SDL_Keycode sym : {SDLK_1, SDLK_KP_7, SDLK_0, SDLK_9}) handleKeyboardEvent(key(SDL_KEYDOWN, sym), d);
    EXPECT_EQ(written, "1709");
    EXPECT_TRUE(pressed.empty()) << "the digit 1 typed, it picked nothing";
    handleKeyboardEvent(key(SDL_KEYUP, SDLK_BACKSPACE), d);
    EXPECT_EQ(written, "170");
    EXPECT_EQ(backs, 0) << "Backspace rubbed out, it did not go back";
    handleKeyboardEvent(key(SDL_KEYDOWN, SDLK_TAB), d);
    EXPECT_EQ(focusedName(), "one") << "the keys it does not claim play as before";

    pad->removeFromParent();
    handleKeyboardEvent(key(SDL_KEYDOWN, SDLK_1), d);
    EXPECT_EQ(pressed, (std::vector<std::string>{"one"}));
    handleKeyboardEvent(key(SDL_KEYUP, SDLK_BACKSPACE), d);
    EXPECT_EQ(backs, 1) << "with no pad, Backspace is the back key";
}

}  // namespace
