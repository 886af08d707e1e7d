// One child's profile in the parents' corner: the name, typed on a physical keyboard (an
// input method's word shown while it is composed) or on the grid of the language's letters
// (for a phone with none), the avatar, the sound, voice and calm-mode switches, the answer
// history exported as CSV (a page of rows a frame, under a progress bar), and deleting the
// profile, which asks twice and forgets the child's answers too. Every change is stored at once.
#pragma once
#include <memory>
#include <string>

#include "parents/HistoryExportJob.h"
#include "parents/ParentButton.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

class ProfileEditLayer : public eng::Layer {
public:
    static eng::Ptr<ProfileEditLayer> create(int profileId);
    explicit ProfileEditLayer(int profileId) : id_(profileId) {}
    bool init();

    // A letter of the grid (capital at a word's start, small after), keyboard text as
    // typed; either way only what a name may hold and the font can draw, up to the cap.
    void typeLetter(const std::string& letter);
    void typeText(const std::string& text);
    void eraseLetter();
    // Enter ends typing (the cursor goes, Backspace is the back key again); a tap on the
    // name field or on the grid starts it again.
    void endTyping();
    void startTyping();
    bool typing() const { return typing_; }
    // What an input method is composing, shown at the cursor, not yet part of the name.
    void showComposition(const std::string& text);
    const std::string& composition() const { return composing_; }
    void chooseAvatar(int avatar);
    // Starts the export (a press while one runs is ignored); it goes on a page a frame.
    void exportHistory();
    bool exporting() const { return exportJob_ != nullptr; }
    float exportProgress() const { return exportJob_ ? exportJob_->progress() : 0; }
    void deletePressed();

    ParentButton* deleteButton() const { return delete_.get(); }
    // Sound, voice, calm, slower voice, captions, less motion.
    static constexpr int kSwitchCount = 6;
    ParentButton* switchButton(int which) const { return switches_[which].get(); }
    ParentButton* switchPlayButton() const { return switchPlay_.get(); }
    const std::string& status() const { return statusText_; }

private:
    void showName();
    void showSwitches();
    void showAvatarChoice();
    void setStatus(const std::string& text);
    void flipSwitch(int which);
    // The switch-access button goes round its settings: off, one switch at each step
    // time, two switches.
    void nextSwitchPlay();
    void showSwitchPlay();
    void exportStep();
    void showExportBar(float progress);

    int id_;
    std::string name_, composing_;
    bool deleteAsked_ = false;
    bool typing_ = false;
    std::string statusText_;
    eng::Ptr<eng::Node> nameWord_, status_;
    eng::Ptr<eng::ColorLayer> compositionMark_;  // under an input method's word on its way
    eng::Ptr<eng::ColorLayer> avatarMark_;
    eng::Ptr<ParentButton> switches_[kSwitchCount], switchPlay_, delete_;
    std::unique_ptr<HistoryExportJob> exportJob_;  // dropped (and its file with it) when the screen goes
    eng::Ptr<eng::ColorLayer> exportTrack_, exportFill_;
};
