#include "parents/ProfileEditLayer.h"

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "common/CreateInitialised.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "common/WordLabel.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/SwitchPlay.h"
#include "input/Touch.h"
#include "parents/HistoryExport.h"
#include "parents/NameKeyboard.h"
#include "parents/ParentScreen.h"
#include "parents/ParentsCornerLayer.h"
#include "resources/FontCoverage.h"
#include "scene/Label.h"
#include "storage/UserDownload.h"

using namespace eng;

namespace {
constexpr float kNameY = 1045;
constexpr float kAvatarY = 490, kAvatarSize = 76;
// Sound and voice, calm and a slower voice, captions and less motion: three rows of two.
const char* const kSwitchKeys[ProfileEditLayer::kSwitchCount] = {"word_parents_sound", "word_parents_voice",
                                                                  "word_parents_calm", "word_parents_slow_voice",
                                                                  "word_parents_captions", "word_parents_motion"};

float avatarX(int avatar) { return 52 + 88 * static_cast<float>(avatar); }

const Profile* profileOf(int id) {
    for (const Profile& p : g_profiles())
        if (p.id == id) return &p;
    return nullptr;
}

size_t codePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Letters of any script, and the space, hyphen and apostrophe between them ("Anne-Marie",
// "O'Neil"): no digits, punctuation, symbols, emoji or control characters.
bool isNameCharacter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == '\'';
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;  // Latin-1's signs, times, divided by
    if (c >= 0x2000 && c <= 0x2BFF) return false;           // punctuation, symbols, arrows, maths
    if (c >= 0x3000 && c <= 0x303F) return false;           // CJK punctuation
    if (c >= 0xFE30 && c <= 0xFE4F) return false;           // CJK compatibility forms
    if (c >= 0xFF00 && c <= 0xFF20) return false;           // full-width signs and digits
    if (c >= 0xFF3B && c <= 0xFF40) return false;
    if (c >= 0xFF5B && c <= 0xFF65) return false;
    return c < 0x1F000;                                      // emoji and beyond
}

// Whether `name` may grow by `c`: within the cap, one space or sign between letters, and
// every character drawn by the face the name would be shown in.
bool nameTakes(const std::string& name, char32_t c) {
    if (codePoints(name) >= kMaxProfileNameLength || !isNameCharacter(c)) return false;
    const bool afterLetter = !name.empty() && name.back() != ' ' && name.back() != '-' && name.back() != '\'';
    if ((c == ' ' || c == '-' || c == '\'') && !afterLetter) return false;
    return canDrawText(name + encodeUtf8(c));
}

void backToCorner() {
    g_playSound("btn_click.mp3");
    g_replaceScreen([=] { return ParentsCornerLayer::create(); }, TransitionKind::Fade);
}
}  // namespace

Ptr<ProfileEditLayer> ProfileEditLayer::create(int profileId) {
    return g_createInitialised<ProfileEditLayer>(profileId);
}

bool ProfileEditLayer::init() {
    const Profile* profile = profileOf(id_);
    if (!profile) return false;
    name_ = profile->name;
    Menu* menu = g_buildParentScreen(this, g_getString("word_parents_profile"), [] { backToCorner(); });

    g_addParentText(this, g_getString("word_parents_name"), Vec2(30, kNameY + 75), 30, parentcolors::grey, true);
    auto field = ColorLayer::create(Color4{255, 255, 255, 255}, 660, 90);
    field->setPosition(30, kNameY - 45);
    addChild(field, 0);
    eng::ColorLayer* fieldNode = field.get();
    field->setTouchListener(TouchListener{
        [fieldNode](const Touch& t) { return fieldNode->boundingBox().contains(t.location); },
        nullptr,
        [this, fieldNode](const Touch& t) {
            if (fieldNode->boundingBox().contains(t.location)) startTyping();
        },
        nullptr});
    startTyping();  // a new child's name comes first

    // The letter grid: the language's letters, a space and the erase key.
    for (const NameKey& key : g_nameKeyboard(g_currentLanguage(), kNameY - 94)) {
        Ptr<ParentButton> button;
        if (key.kind == NameKey::Kind::Letter) {
            button = ParentButton::create(key.letter, key.size, parentcolors::light,
                                          [this, letter = key.letter](MenuItem*) { typeLetter(letter); }, 40);
        } else if (key.kind == NameKey::Kind::Space) {
            button = ParentButton::create(g_getString("word_parents_space"), key.size, parentcolors::light,
                                          [this](MenuItem*) { typeLetter(" "); }, 30);
        } else {
            button = ParentButton::create("\u2190", key.size, parentcolors::grey, [this](MenuItem*) { eraseLetter(); }, 40);
        }
        button->setPosition(key.centre);
        menu->addItem(button);
    }

    g_addParentText(this, g_getString("word_parents_avatar"), Vec2(30, kAvatarY + 65), 30, parentcolors::grey, true);
    avatarMark_ = ColorLayer::create(Color4{236, 146, 48, 255}, kAvatarSize + 10, kAvatarSize + 10);
    addChild(avatarMark_, 0);
    for (int a = 0; a < kAvatarCount; ++a) {
        std::string picture = "avatar" + std::to_string(a) + ".png";
        auto button = ImageMenuItem::create(picture, picture, [this, a](MenuItem*) { chooseAvatar(a); });
        button->setPosition(avatarX(a), kAvatarY);
        float width = button->contentSize().width;
        if (width > 0) button->setScale(kAvatarSize / width);
        menu->addItem(button);
    }
    showAvatarChoice();

    // Three rows of two switches, wide enough for "Weniger Bewegung: aus" at the size
    // "Less motion: off" has; under them how a child plays with switches, then the export
    // and the delete button.
    for (int s = 0; s < kSwitchCount; ++s) {
        switches_[s] = ParentButton::create("", Size(325, 68), parentcolors::green,
                                            [this, s](MenuItem*) { flipSwitch(s); }, 30);
        switches_[s]->setPosition(192.5f + 335 * static_cast<float>(s % 2), 404 - 76 * static_cast<float>(s / 2));
        menu->addItem(switches_[s]);
    }
    showSwitches();
    switchPlay_ = ParentButton::create("", Size(660, 70), parentcolors::grey, [this](MenuItem*) { nextSwitchPlay(); },
                                       30);
    switchPlay_->setPosition(360, 175);
    menu->addItem(switchPlay_);
    showSwitchPlay();

    auto exportButton = ParentButton::create(g_getString("word_parents_export"), Size(320, 80), parentcolors::blue,
                                             [this](MenuItem*) { exportHistory(); }, 32);
    exportButton->setPosition(190, 55);
    menu->addItem(exportButton);
    delete_ = ParentButton::create(g_getString("word_parents_delete"), Size(320, 80), parentcolors::red,
                                   [this](MenuItem*) { deletePressed(); }, 32);
    delete_->setPosition(530, 55);
    delete_->setEnabled(g_profiles().size() > 1);  // the last child stays
    menu->addItem(delete_);
    setStatus("");
    return true;
}

void ProfileEditLayer::showName() {
    if (nameWord_) removeChild(nameWord_.get());
    // An input method's word on its way stands at the cursor until it is handed over.
    nameWord_ = g_makeWordText(name_ + composing_ + (typing_ ? "|" : ""), WordStyle{48, parentcolors::ink, 620});
    nameWord_->setAnchorPoint({0, 0.5f});
    nameWord_->setPosition(50, kNameY);
    addChild(nameWord_, 1);
    // The composition is underlined, as the input method's own field shows it.
    if (compositionMark_) removeChild(compositionMark_.get());
    compositionMark_ = nullptr;
    if (composing_.empty()) return;
    const float scale = nameWord_->scale(), before = name_.empty() ? 0 : Label::create(name_, "Arial", 48)->contentSize().width;
    const float upTo = Label::create(name_ + composing_, "Arial", 48)->contentSize().width;
    compositionMark_ = ColorLayer::create(Color4{40, 44, 56, 255}, std::max(1.0f, (upTo - before) * scale), 3);
    compositionMark_->setPosition(50 + before * scale, kNameY - 30);
    addChild(compositionMark_, 1);
}

void ProfileEditLayer::startTyping() {
    if (typing_) return;
    typing_ = true;
    setTextListener(TextListener{[this](const std::string& text) { typeText(text); },
                                 [this](TextKey key) {
                                     if (!composing_.empty()) return;  // the input method's own keys
                                     if (key == TextKey::Erase) eraseLetter();
                                     else endTyping();
                                 },
                                 [this](const std::string& text) { showComposition(text); },
                                 Rect(30, kNameY - 45, 660, 90)});  // the name field
    showName();
}

void ProfileEditLayer::showComposition(const std::string& text) {
    if (text == composing_) return;
    composing_ = text;
    showName();
}

void ProfileEditLayer::endTyping() {
    if (!typing_) return;
    typing_ = false;
    composing_.clear();
    removeTextListener();
    showName();
}

void ProfileEditLayer::typeLetter(const std::string& letter) {
    startTyping();
    const std::string shown = g_nameLetterToType(letter, name_);
    typeText(shown);
}

void ProfileEditLayer::typeText(const std::string& text) {
    if (!composing_.empty()) {  // a word handed over ends its composition
        composing_.clear();
        showName();
    }
    bool grew = false;
    for (char32_t c : decodeUtf8(text)) {
        if (!nameTakes(name_, c)) continue;
        name_ += encodeUtf8(c);
        grew = true;
    }
    if (!grew) return;
    g_renameProfile(id_, name_);  // the store trims a space at the end; the screen keeps it
    showName();
}

void ProfileEditLayer::eraseLetter() {
    startTyping();
    if (name_.empty()) return;
    // A whole character, however many bytes its UTF-8 form has (names typed elsewhere).
    while (!name_.empty() && (static_cast<unsigned char>(name_.back()) & 0xC0) == 0x80) name_.pop_back();
    if (!name_.empty()) name_.pop_back();
    g_renameProfile(id_, name_);
    showName();
}

void ProfileEditLayer::chooseAvatar(int avatar) {
    g_playSound("btn_click.mp3");
    g_setProfileAvatar(id_, avatar);
    showAvatarChoice();
}

void ProfileEditLayer::showAvatarChoice() {
    const Profile* profile = profileOf(id_);
    int avatar = profile ? profile->avatar : 0;
    avatarMark_->setPosition(avatarX(avatar) - kAvatarSize / 2 - 5, kAvatarY - kAvatarSize / 2 - 5);
}

void ProfileEditLayer::flipSwitch(int which) {
    g_playSound("btn_click.mp3");
    ProfileSwitches s = g_profileSwitches(id_);
    bool* flags[kSwitchCount] = {&s.sound, &s.voice, &s.calm, &s.slowVoice, &s.captions, &s.lessMotion};
    *flags[which] = !*flags[which];
    g_setProfileSwitches(id_, s);
    showSwitches();
}

void ProfileEditLayer::showSwitches() {
    ProfileSwitches s = g_profileSwitches(id_);
    const bool on[kSwitchCount] = {s.sound, s.voice, s.calm, s.slowVoice, s.captions, s.lessMotion};
    for (int i = 0; i < kSwitchCount; ++i) {
        switches_[i]->setText(g_getString(kSwitchKeys[i]) + ": " + g_getString(on[i] ? "word_parents_on" : "word_parents_off"));
        switches_[i]->setFill(on[i] ? parentcolors::green : parentcolors::grey);
    }
}

void ProfileEditLayer::nextSwitchPlay() {
    g_playSound("btn_click.mp3");
    g_setProfileSwitches(id_, g_nextSwitchPlay(g_profileSwitches(id_)));
    showSwitchPlay();
}

void ProfileEditLayer::showSwitchPlay() {
    const ProfileSwitches s = g_profileSwitches(id_);
    std::string value = g_getString("word_parents_off");
    if (s.switchPlay == SwitchPlay::OneSwitch) {
        const std::string& lang = g_currentLanguage();
        const char mark = lang == "en" || lang == "zh" ? '.' : ',';
        value = g_getString("word_parents_one_switch");
        if (size_t at = value.find("{}"); at != std::string::npos)
            value.replace(at, 2, g_stepSecondsText(s.switchStepMs, mark));
    } else if (s.switchPlay == SwitchPlay::TwoSwitches) {
        value = g_getString("word_parents_two_switches");
    }
    switchPlay_->setText(g_getString("word_parents_switch_access") + ": " + value);
    switchPlay_->setFill(s.switchPlay == SwitchPlay::Off ? parentcolors::grey : parentcolors::green);
}
namespace {
constexpr float kExportBarX = 110, kExportBarY = 103, kExportBarWidth = 500, kExportBarHeight = 12;
constexpr const char* kExportStep = "export";
}  // namespace

void ProfileEditLayer::exportHistory() {
    g_playSound("btn_click.mp3");
    if (exportJob_) return;
    const int64_t now = currentTimeSeconds();
    // The browser saves it with the user's downloads; the desktop in the documents folder.
    exportJob_ = downloadsOffered()
                     ? HistoryExportJob::toDownload(g_answerHistory(), id_, now)
                     : HistoryExportJob::toFolder(g_answerHistory(), id_, now,
                                                  g_documentsFolder([](const char* name) { return std::getenv(name); }));
    if (!exportJob_) {
        setStatus(g_getString("word_parents_export_failed"));
        return;
    }
    setStatus(g_getString("word_parents_exporting"));
    showExportBar(0);
    schedule(kExportStep, [this](float) { exportStep(); }, 0);
}

void ProfileEditLayer::exportStep() {
    if (exportJob_->step(g_answerHistory())) {
        showExportBar(exportJob_->progress());
        return;
    }
    unschedule(kExportStep);
    const std::optional<std::string> written = exportJob_->result();
    exportJob_.reset();
    removeChild(exportTrack_.get());
    removeChild(exportFill_.get());
    exportTrack_ = exportFill_ = nullptr;
    setStatus(written ? g_getString("word_parents_exported") + " " + *written
                      : g_getString("word_parents_export_failed"));
}

void ProfileEditLayer::showExportBar(float progress) {
    if (!exportTrack_) {
        exportTrack_ = ColorLayer::create(Color4{226, 230, 238, 255}, kExportBarWidth, kExportBarHeight);
        exportTrack_->setPosition(kExportBarX, kExportBarY);
        addChild(exportTrack_, 1);
        const Color3 blue = parentcolors::blue;
        exportFill_ = ColorLayer::create(Color4{blue.r, blue.g, blue.b, 255}, kExportBarWidth, kExportBarHeight);
        exportFill_->setPosition(kExportBarX, kExportBarY);
        addChild(exportFill_, 2);
    }
    exportFill_->setContentSize(Size(kExportBarWidth * progress, kExportBarHeight));
}

void ProfileEditLayer::deletePressed() {
    g_playSound("btn_click.mp3");
    if (!deleteAsked_) {
        deleteAsked_ = true;
        delete_->setText(g_getString("word_parents_delete_again"));
        setStatus(g_getString("word_parents_delete_warning"));
        return;
    }
    g_deleteProfile(id_);
    backToCorner();
}

void ProfileEditLayer::setStatus(const std::string& text) {
    statusText_ = text;
    if (status_) removeChild(status_.get());
    status_ = g_makeWordText(text, WordStyle{28, parentcolors::ink, 680});
    status_->setPosition(360, 128);
    addChild(status_, 1);
}
