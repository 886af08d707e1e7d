#include "backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace eng {

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no audio device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("cannot open audio: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [p, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudioDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (!open_) return;
    Mix_Chunk*& chunk = chunks_[path];
    if (!chunk) chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logWarning("cannot play " + path + ": " + Mix_GetError());
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;
    Mix_Volume(channel, int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, Uint8(std::lround(255 * std::min(1.0f, 1 - p))), Uint8(std::lround(255 * std::min(1.0f, 1 + p))));
}

void SdlAudioDevice::playMusic(const std::string& path, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        logWarning("cannot play music " + path + ": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME * 3 / 4);
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioDevice::pauseMusic() { if (open_) Mix_PauseMusic(); }
void SdlAudioDevice::resumeMusic() { if (open_) Mix_ResumeMusic(); }
void SdlAudioDevice::stopMusic() { if (open_) Mix_HaltMusic(); }
void SdlAudioDevice::pauseAllEffects() { if (open_) Mix_Pause(-1); }
void SdlAudioDevice::resumeAllEffects() { if (open_) Mix_Resume(-1); }
void SdlAudioDevice::stopAllEffects() { if (open_) Mix_HaltChannel(-1); }

}  // namespace eng
