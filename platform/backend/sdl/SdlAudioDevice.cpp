#include "backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>

#include "base/Log.h"

namespace eng {

namespace {
// Channels 0-3 are kept for speech: effects never take them, so a sound effect can never
// cut a sentence off. Speech said after other speech waits on its own channel, behind
// as much silence as the speech before it has left.
constexpr int kSpeechChannels = 4;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 4;
constexpr int kDuckedMusicVolume = MIX_MAX_VOLUME / 5;
std::atomic<int> g_speechPlaying{0};  // speech channels playing now
std::atomic<bool> g_deviceVoiceSpeaks{false};  // the device's own voice, which ducks the music too

int musicVolume() { return g_speechPlaying > 0 || g_deviceVoiceSpeaks ? kDuckedMusicVolume : kMusicVolume; }

// Runs on SDL's audio thread with the device locked; Mix_VolumeMusic takes the same
// (recursive) lock, so calling it here is safe.
void channelFinished(int channel) {
    if (channel >= kSpeechChannels) return;
    if (g_speechPlaying.fetch_sub(1) <= 1) {
        g_speechPlaying = 0;
        Mix_VolumeMusic(musicVolume());
    }
}
}  // namespace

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
    Mix_ReserveChannels(kSpeechChannels);
    Mix_ChannelFinished(channelFinished);
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (int c = 0; c < kSpeechChannels; ++c) freeSpeech(c);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [p, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& path) {
    Mix_Chunk*& chunk = chunks_[path];
    if (!chunk) chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) logWarning("cannot play " + path + ": " + Mix_GetError());
    return chunk;
}

void SdlAudioDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (!open_) return;
    Mix_Chunk* sound = chunk(path);
    if (!sound) return;
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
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
    Mix_VolumeMusic(musicVolume());
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioDevice::freeSpeech(int channel) {
    Mix_Chunk*& chunk = speech_[channel];
    if (!chunk) return;
    Uint8* joined = chunk->abuf;  // a quick-loaded chunk does not own its samples
    if (lastSpeech_.bytes == joined) lastSpeech_ = {};
    Mix_FreeChunk(chunk);          // halts the channel if it still plays it
    SDL_free(joined);
    chunk = nullptr;
}

void SdlAudioDevice::playSpeech(const std::vector<std::string>& paths, bool afterCurrent, SpeechTiming timing) {
    if (!open_) return;
    if (!afterCurrent) stopSpeech();
    Uint64 now = SDL_GetTicks64();
    int channel = 0;
    while (channel < kSpeechChannels && Mix_Playing(channel)) ++channel;
    if (channel == kSpeechChannels) {
        logWarning("speech: too much waiting to be said; dropped");
        return;
    }
    freeSpeech(channel);
    // Every loaded chunk is already in the device's format, so joining is copying bytes.
    // Each clip is followed by the gap, or by the longer pause where the path is empty.
    size_t frame = size_t(channels_) * size_t(bytesPerSample_);
    size_t perSecond = size_t(frequency_) * frame;
    size_t gap = size_t(timing.gapSeconds * frequency_) * frame;
    size_t pause = std::max(gap, size_t(timing.pauseSeconds * frequency_) * frame);
    size_t lead = 0;
    if (afterCurrent && speechEndsAt_ > now) lead = (size_t((speechEndsAt_ - now) * frequency_ / 1000) * frame) + gap;
    struct Part {
        Mix_Chunk* clip;
        size_t silenceAfter;
    };
    std::vector<Part> parts;
    // The clips are decoded for this utterance only and let go once joined: kept, a run's
    // speech would hold every clip it ever said, decoded at the device's rate in stereo
    // (about 170 KB a second of speech).
    std::map<std::string, Mix_Chunk*> decoded;
    struct FreeDecoded {
        std::map<std::string, Mix_Chunk*>& clips;
        ~FreeDecoded() {
            for (auto& [path, clip] : clips) Mix_FreeChunk(clip);
        }
    } freeDecoded{decoded};
    auto clipOf = [&decoded](const std::string& path) -> Mix_Chunk* {
        Mix_Chunk*& clip = decoded[path];
        if (!clip) clip = Mix_LoadWAV(path.c_str());
        if (!clip) logWarning("cannot say " + path + ": " + Mix_GetError());
        return clip;
    };
    size_t total = lead;
    for (const std::string& path : paths) {
        if (path.empty()) {
            if (!parts.empty()) {
                total += pause - parts.back().silenceAfter;
                parts.back().silenceAfter = pause;
            }
        } else if (Mix_Chunk* clip = clipOf(path)) {
            parts.push_back({clip, gap});
            total += clip->alen + gap;
        }
    }
    if (parts.empty()) return;
    auto* joined = static_cast<Uint8*>(SDL_calloc(1, total));
    if (!joined) return;
    size_t at = lead;
    for (const Part& part : parts) {
        std::memcpy(joined + at, part.clip->abuf, part.clip->alen);
        at += part.clip->alen + part.silenceAfter;  // calloc left the lead and the gaps silent (signed formats)
    }
    Mix_Chunk* speech = Mix_QuickLoad_RAW(joined, Uint32(total));
    if (!speech) {
        SDL_free(joined);
        return;
    }
    speech_[channel] = speech;
    lastSpeech_ = {joined, size_t(total), frequency_, channels_, bytesPerSample_};
    speechEndsAt_ = now + Uint64(total) * 1000 / perSecond;
    ++g_speechPlaying;
    Mix_VolumeMusic(kDuckedMusicVolume);
    if (Mix_PlayChannel(channel, speech, 0) < 0 && g_speechPlaying.fetch_sub(1) <= 1) {
        g_speechPlaying = 0;
        Mix_VolumeMusic(musicVolume());
    }
}

void SdlAudioDevice::duckMusic(bool ducked) {
    g_deviceVoiceSpeaks = ducked;
    if (open_) Mix_VolumeMusic(musicVolume());
}

void SdlAudioDevice::stopSpeech() {
    if (!open_) return;
    for (int c = 0; c < kSpeechChannels; ++c) {
        Mix_HaltChannel(c);  // runs channelFinished for a playing channel
        freeSpeech(c);
    }
    g_speechPlaying = 0;
    speechEndsAt_ = 0;
    lastSpeech_ = {};
    Mix_VolumeMusic(musicVolume());
}

void SdlAudioDevice::pauseMusic() { if (open_) Mix_PauseMusic(); }
void SdlAudioDevice::resumeMusic() { if (open_) Mix_ResumeMusic(); }
void SdlAudioDevice::stopMusic() { if (open_) Mix_HaltMusic(); }
void SdlAudioDevice::pauseAllEffects() { if (open_) Mix_Pause(-1); }
void SdlAudioDevice::resumeAllEffects() { if (open_) Mix_Resume(-1); }
void SdlAudioDevice::stopAllEffects() {
    if (!open_) return;
    for (int channel = kSpeechChannels; channel < Mix_AllocateChannels(-1); ++channel) Mix_HaltChannel(channel);
}

}  // namespace eng
