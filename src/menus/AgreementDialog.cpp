#include "menus/AgreementDialog.h"

#include "common/CreateInitialised.h"
#include "common/StringDictionary.h"
#include "common/WordLabel.h"
#include "menus/ScrollingText.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace eng;

Ptr<AgreementDialog> AgreementDialog::create(const std::string& text) {
    return g_createInitialised<AgreementDialog>(text);
}

bool AgreementDialog::init() {
    initColor(Color4{56, 56, 56, 0});
    auto panel = Sprite::createWithFile("agreement.jpg");
    panel->setPosition(360, 640);
    addChild(panel);
    g_addWord(panel.get(), "word_agreement_title", Vec2(360, 1248), WordStyle{34, Color3{58, 42, 26}, 600});

    auto text = ScrollingText::createScrollLabel(Size(690, 1000), Color4{255, 255, 255, 0}, g_getString("agreement"),
                                                "Arial", 30);
    if (text) {
        text->setTextColor(Color3{56, 56, 56});
        text->setPosition(15, 220);
        panel->addChild(text);
    }

    auto close = ImageMenuItem::create("know.png", "know2.png", [this](MenuItem* s) { continueGame(s); });
    // The button's body is the left 156 of its 180 units (it stays inside the panel's border)
    g_addWord(close.get(), "word_got_it", Vec2(99, 50), WordStyle{30, colors::white, 92, 1.5f, wordrim::green});
    auto closeMenu = Menu::create();
    closeMenu->addItem(close);
    closeMenu->alignItemsVertically(close->contentSize().height / 2);
    closeMenu->setPosition(630, 170);
    addChild(closeMenu);
    setUpModalTouches(closeMenu);
    return true;
}

void AgreementDialog::onExit() {
    ColorLayer::onExit();
    Director::instance().resume();
}

void AgreementDialog::continueGame(MenuItem*) {
    Ptr<Node> keep(this);
    removeFromParent();
    Director::instance().resume();
}
