#include "parents/ParentScreen.h"

#include "common/StringDictionary.h"
#include "common/WordLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace eng;

Menu* g_buildParentScreen(Layer* screen, const std::string& title, std::function<void()> back) {
    Size win = Director::instance().designSize();
    screen->setKeepsSwitchesOff(true);  // grown-ups tap here, whatever the child plays with
    screen->addChild(ColorLayer::create(Color4{250, 246, 236, 255}), -1);
    auto band = ColorLayer::create(Color4{52, 120, 196, 255}, win.width, 130);
    band->setPosition(0, win.height - 130);
    screen->addChild(band, 0);
    g_addParentText(screen, title, Vec2(win.width / 2 + 40, win.height - 65), 50, colors::white, false, 520);

    auto menu = Menu::create();
    menu->setPosition(0, 0);
    auto backButton = ParentButton::create("\u2190", Size(110, 90), Color3{36, 90, 150},
                                           [back](MenuItem*) { back(); }, 56);
    backButton->setPosition(75, win.height - 65);
    menu->addItem(backButton);
    screen->addChild(menu, 2);

    KeyListener keys;
    keys.released = [back](KeyCode k) {
        if (k == KeyCode::Back) back();
    };
    screen->setKeyListener(std::move(keys));
    return menu.get();
}

Node* g_addParentText(Node* parent, const std::string& text, Vec2 at, float size, Color3 colour, bool left,
                      float maxWidth) {
    auto word = g_makeWordText(text, WordStyle{size, colour, maxWidth});
    if (left) {
        word->setAnchorPoint({0, 0.5f});
    }
    word->setPosition(at);
    parent->addChild(word, 1);
    return word.get();
}

Node* g_addAvatar(Node* parent, int avatar, Vec2 at, float size) {
    auto picture = Sprite::createWithFile("avatar" + std::to_string(avatar) + ".png");
    picture->setPosition(at);
    float width = picture->contentSize().width;
    if (width > 0) picture->setScale(size / width);
    parent->addChild(picture, 1);
    return picture.get();
}
