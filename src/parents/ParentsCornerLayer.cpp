#include "parents/ParentsCornerLayer.h"

#include <algorithm>

#include "common/CreateInitialised.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "common/Languages.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "parents/ParentScreen.h"
#include "parents/ProfileEditLayer.h"
#include "parents/ReportLayer.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
// Six children's rows, then the language and the voice rows at the bottom.
constexpr float kFirstRowY = 1030, kRowStep = 140;
constexpr float kLanguageRowY = 190, kVoiceRowY = 78;

// The avatar no child has yet (the first one when all are taken).
int freeAvatar() {
    for (int a = 0; a < kAvatarCount; ++a)
        if (std::none_of(g_profiles().begin(), g_profiles().end(), [a](const Profile& p) { return p.avatar == a; }))
            return a;
    return 0;
}
}  // namespace

Ptr<ParentsCornerLayer> ParentsCornerLayer::create() { return g_createInitialised<ParentsCornerLayer>(); }

bool ParentsCornerLayer::init() {
    Menu* menu = g_buildParentScreen(this, g_getString("word_parents_title"), [] { g_leaveParentsCorner(); });
    const std::vector<Profile>& profiles = g_profiles();
    for (size_t i = 0; i < profiles.size(); ++i) {
        const Profile& p = profiles[i];
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        auto row = ColorLayer::create(Color4{236, 232, 222, 255}, 680, 130);
        row->setPosition(20, y - 65);
        addChild(row, 0);
        g_addAvatar(this, p.avatar, Vec2(90, y), 110);
        std::string name = p.name.empty() ? g_getString("word_parents_no_name") : p.name;
        // Up to 10 short of the Report button (it starts at x 375).
        g_addParentText(this, name, Vec2(165, y), 42, parentcolors::ink, true, 200);
        const int id = p.id;
        auto report = ParentButton::create(g_getString("word_parents_report"), Size(170, 96), parentcolors::blue,
                                           [id](MenuItem*) {
                                               g_playSound("btn_click.mp3");
                                               g_replaceScreen([=] { return ReportLayer::create(id); }, TransitionKind::Fade);
                                           }, 36);
        report->setPosition(460, y);
        menu->addItem(report, 0, kFirstReportTag + static_cast<int>(i));
        // Wide enough for "Modifier" and "Ändern" at the size "Edit" has.
        auto edit = ParentButton::create(g_getString("word_parents_edit"), Size(150, 96), parentcolors::grey,
                                         [id](MenuItem*) {
                                             g_playSound("btn_click.mp3");
                                             g_replaceScreen([=] { return ProfileEditLayer::create(id); }, TransitionKind::Fade);
                                         }, 36);
        edit->setPosition(625, y);
        menu->addItem(edit, 0, kFirstEditTag + static_cast<int>(i));
    }
    if (profiles.size() < static_cast<size_t>(kMaxProfiles)) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(profiles.size());
        auto add = ParentButton::create(g_getString("word_parents_add"), Size(400, 100), parentcolors::green,
                                        [](MenuItem*) {
                                            g_playSound("btn_click.mp3");
                                            if (auto id = g_addProfile("", freeAvatar()))
                                                g_replaceScreen([=] { return ProfileEditLayer::create(*id); }, TransitionKind::Fade);
                                        }, 40);
        add->setPosition(360, y);
        menu->addItem(add, 0, kAddTag);
    }
    addLanguageRow(menu);
    addVoiceRow(menu);
    return true;
}

void ParentsCornerLayer::addLanguageRow(Menu* menu) {
    // Below every child's row. The button names the language in its own words and steps to
    // the next one; the corner is rebuilt in it, and so is the title when the grown-up leaves.
    constexpr float y = kLanguageRowY;
    g_addParentText(this, g_getString("word_parents_language"), Vec2(40, y), 40, parentcolors::ink, true, 300);
    std::string name;
    for (const Language& language : g_languages())
        if (language.code == g_currentLanguage()) name = language.ownName;
    auto button = ParentButton::create(name, Size(320, 96), parentcolors::blue, [](MenuItem*) {
        g_playSound("btn_click.mp3");
        g_chooseLanguage(g_nextLanguage());
        g_replaceScreen(ParentsCornerLayer::create(), TransitionKind::None);
    }, 40);
    button->setPosition(530, y);
    menu->addItem(button, 0, kLanguageTag);
}

void ParentsCornerLayer::addVoiceRow(Menu* menu) {
    // Only where the device has a voice for the language (most phones; a desktop with
    // speech-dispatcher). The button names whose voice speaks and switches to the other.
    if (!g_deviceVoiceOffered()) return;
    constexpr float y = kVoiceRowY;
    g_addParentText(this, g_getString("word_parents_voice"), Vec2(40, y), 40, parentcolors::ink, true, 300);
    const bool device = g_deviceVoiceChosen();
    auto button = ParentButton::create(g_getString(device ? "word_parents_voice_device" : "word_parents_voice_game"),
                                       Size(320, 96), parentcolors::blue, [device](MenuItem*) {
                                           g_playSound("btn_click.mp3");
                                           g_chooseDeviceVoice(!device);
                                           g_replaceScreen(ParentsCornerLayer::create(), TransitionKind::None);
                                       }, 40);
    button->setPosition(530, y);
    menu->addItem(button, 0, kVoiceTag);
}
