#include "menus/ProfilePickerLayer.h"

#include "common/GameHelpers.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/WordLabel.h"
#include "data/Profiles.h"
#include "menus/StartLayer.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
// Two columns of up to three avatars, large enough for a small finger.
Vec2 placeOf(size_t index, size_t count) {
    const float columns[2] = {200, 520};
    const float rows[3] = {850, 530, 210};
    if (count == 1) return Vec2(360, rows[0]);
    return Vec2(columns[index % 2], rows[index / 2]);
}
}  // namespace

Ptr<ProfilePickerLayer> ProfilePickerLayer::create() {
    auto layer = make<ProfilePickerLayer>();
    layer->init();
    return layer;
}

bool ProfilePickerLayer::init() {
    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFile("abg.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);
    g_addWord(this, "word_who_is_playing", Vec2(win.width / 2, 1090), WordStyle{64, colors::white, 560, 3, wordrim::blue});

    auto menu = Menu::create();
    menu->setPosition(0, 0);
    const std::vector<Profile>& profiles = g_profiles();
    for (size_t i = 0; i < profiles.size(); ++i) {
        std::string picture = "avatar" + std::to_string(profiles[i].avatar) + ".png";
        auto button = ImageMenuItem::create(picture, picture, [this](MenuItem* s) { pickProfile(s); });
        button->setTag(kFirstAvatarTag + static_cast<int>(i));
        // A child who cannot read the names finds their own animal by ear.
        g_sayPhraseWhenHeld(button.get(), "say_avatar_" + std::to_string(profiles[i].avatar));
        Vec2 at = placeOf(i, profiles.size());
        button->setPosition(at);
        menu->addItem(button, 0, button->tag());
        if (!profiles[i].name.empty()) {
            auto name = g_makeWordText(profiles[i].name, WordStyle{46, wordrim::header, 300});
            name->setPosition(at.x, at.y - 142);
            addChild(name, 2);
        }
    }
    addChild(menu, 1);

    auto backButton = ImageMenuItem::create("up1.png", "up2.png", [this](MenuItem*) { backToTitle(); });
    backButton->setPosition(60, 1200);
    g_sayPhraseWhenHeld(backButton.get(), kSaidBack);
    auto backMenu = Menu::create();
    backMenu->setPosition(0, 0);
    backMenu->addItem(backButton);
    addChild(backMenu, 1);

    KeyListener keys;
    keys.released = [this](KeyCode k) {
        if (k == KeyCode::Back) backToTitle();
    };
    setKeyListener(std::move(keys));
    g_sayPhrase("word_who_is_playing");
    return true;
}

void ProfilePickerLayer::pickProfile(MenuItem* sender) {
    g_playSound("btn_click.mp3");
    size_t index = static_cast<size_t>(sender->tag() - kFirstAvatarTag);
    if (index < g_profiles().size()) g_playAsProfile(g_profiles()[index].id);
}

void ProfilePickerLayer::backToTitle() {
    g_playSound("btn_click.mp3");
    g_replaceScreen([=] { return StartLayer::create(); }, TransitionKind::Fade);
}
