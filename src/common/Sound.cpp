#include "common/Sound.h"

#include "audio/Audio.h"
#include "base/Log.h"

bool g_soundOn = true;
std::string g_musicPlaying;

namespace {
constexpr const char* kMenuMusic = "bg.mp3";
}

void g_playSound(const char* name) {
    if (!name) {
        eng::logWarning("a sound effect was requested without a name");
        return;
    }
    if (!g_soundOn) return;
    eng::Audio::instance().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void g_playBgMusic(const char* name) {
    if (!name) {
        eng::logWarning("background music was requested without a name");
        return;
    }
    if (g_musicPlaying == name && g_musicPlaying == kMenuMusic) return;
    g_musicPlaying = name;
    if (g_soundOn) eng::Audio::instance().playBackgroundMusic(name, true);
}
