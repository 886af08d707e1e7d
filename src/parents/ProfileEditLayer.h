// One child's profile in the parents' corner: the name typed on a letter grid (works on a
// phone with no keyboard), the avatar, the sound, voice and calm-mode switches, the answer
// history exported as CSV, and deleting the profile, which asks twice and forgets the
// child's answers too. Every change is stored at once.
#pragma once
#include <string>

#include "parents/ParentButton.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

class ProfileEditLayer : public eng::Layer {
public:
    static eng::Ptr<ProfileEditLayer> create(int profileId);
    explicit ProfileEditLayer(int profileId) : id_(profileId) {}
    bool init();

    void typeLetter(const std::string& letter);
    void eraseLetter();
    void chooseAvatar(int avatar);
    void exportHistory();
    void deletePressed();

    ParentButton* deleteButton() const { return delete_.get(); }
    ParentButton* switchButton(int which) const { return switches_[which].get(); }  // sound, voice, calm
    const std::string& status() const { return statusText_; }

private:
    void showName();
    void showSwitches();
    void showAvatarChoice();
    void setStatus(const std::string& text);
    void flipSwitch(int which);

    int id_;
    std::string name_;
    bool deleteAsked_ = false;
    std::string statusText_;
    eng::Ptr<eng::Node> nameWord_, status_;
    eng::Ptr<eng::ColorLayer> avatarMark_;
    eng::Ptr<ParentButton> switches_[3], delete_;
};
