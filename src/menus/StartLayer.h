// The title screen: the artwork with a ball that drops in and bobs, the start and quit
// buttons, the sound switch, the rating button, the user agreement button, the small
// button to the parents' corner and falling snow. It starts the menu music once the ball
// has landed.
#pragma once
#include "scene/Layer.h"
#include "ui/Menu.h"

class StartLayer : public eng::Layer {
public:
    static eng::Ptr<StartLayer> create();
    bool init();

    void StartGame(eng::MenuItem* sender);
    void QuitGame(eng::MenuItem* sender);
    void repeatQiuMv();
    void ChangeMusicState(eng::MenuItem* sender);
    void updateBgMusicState();
    // The voice switch beside the sound switch: speech on or off, kept in the settings.
    void ChangeVoiceState(eng::MenuItem* sender);
    void updateVoiceState();
    void marketClick(eng::MenuItem* sender);
    void agreementClick(eng::MenuItem* sender);
    void addParticle();

    eng::ImageMenuItem* musicButton() const { return musicBtn.get(); }
    eng::ImageMenuItem* voiceButton() const { return voiceBtn.get(); }

private:
    eng::Ptr<eng::ImageMenuItem> musicBtn;
    eng::Ptr<eng::ImageMenuItem> voiceBtn;
};
