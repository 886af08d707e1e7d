// "Who is playing?": after the title, when several children play on this device, each
// child taps its own animal (and name) to play on with its own progress. The back key
// and the back button return to the title.
#pragma once
#include "scene/Layer.h"
#include "ui/Menu.h"

class ProfilePickerLayer : public eng::Layer {
public:
    static eng::Ptr<ProfilePickerLayer> create();
    bool init();

    void pickProfile(eng::MenuItem* sender);
    void backToTitle();

    static constexpr int kFirstAvatarTag = 2001;  // + the profile's place in the list
};
