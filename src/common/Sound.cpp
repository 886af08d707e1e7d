#include "common/Sound.h"

#include "audio/Audio.h"
#include "base/Log.h"

bool g_bBGMusic = true;
std::string g_bgName;

namespace {
constexpr const char* kMenuMusic = "bg.mp3";
}

void g_playSound(const char* name) {
    if (!name) {
        eng::logWarning("a sound effect was requested without a name");
        return;
    }
    if (!g_bBGMusic) return;
    eng::Audio::instance().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void g_playBgMusic(const char* name) {
    if (!name) {
        eng::logWarning("background music was requested without a name");
        return;
    }
    if (g_bgName == name && g_bgName == kMenuMusic) return;
    g_bgName = name;
    if (g_bBGMusic) eng::Audio::instance().playBackgroundMusic(name, true);
}
