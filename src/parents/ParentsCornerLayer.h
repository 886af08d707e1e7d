// The parents' corner, reached from the title through the parental gate: every child's
// avatar and name with a button to its report and one to its profile (name, avatar,
// switches, export, delete), a button to add a child while fewer than six play, the
// device's language and, where the device has a voice of its own for it, whose voice
// speaks: the game's or the device's.
#pragma once
#include "scene/Layer.h"
#include "ui/Menu.h"

class ParentsCornerLayer : public eng::Layer {
public:
    static eng::Ptr<ParentsCornerLayer> create();
    bool init();

    static constexpr int kFirstReportTag = 3101;  // + the profile's place in the list
    static constexpr int kFirstEditTag = 3201;
    static constexpr int kAddTag = 3301;
    static constexpr int kLanguageTag = 3401;  // steps through the languages
    static constexpr int kVoiceTag = 3501;     // the game's voice or the device's

private:
    void addLanguageRow(eng::Menu* menu);
    void addVoiceRow(eng::Menu* menu);
};
