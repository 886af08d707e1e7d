#include "app/ProfileSession.h"

#include "common/Captions.h"
#include "common/Motion.h"
#include "common/Sound.h"
#include "data/Profiles.h"
#include "data/SwitchPlay.h"
#include "data/UserData.h"
#include "speech/Speaker.h"

void g_startProfileSession() {
    g_readProfiles();
    g_setDefaultUserData();
    g_readUserData();
    g_readCrosswordProgress();
    g_applyProfileSwitches();
}

bool g_useProfile(int id) {
    if (!g_selectProfile(id)) return false;
    g_applyProfileSwitches();
    return true;
}

void g_applyProfileSwitches() {
    const ProfileSwitches switches = g_profileSwitches(g_currentProfile().id);
    g_soundOn = switches.sound;
    g_applySwitchPlay(switches);
    g_setVoiceSwitchKey(g_profileKey(kVoiceSwitchKey));
    g_setSlowVoiceKey(g_profileKey(kSlowVoiceKey));
    g_setCaptionSwitchKey(g_profileKey(kCaptionsSwitchKey));
    g_setMotionSwitchKey(g_profileKey(kMotionSwitchKey));
}
