// SDL_mixer audio backend: effects as chunks on free channels (pan and gain; pitch is not
// supported by SDL_mixer and is ignored), one music stream, and speech on a channel of
// its own: the clips joined into one sound with short gaps, the music ducked until it ends.
// Speech said after other speech gets its own channel and waits behind a silent lead.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the audio device; ok() is false when there is none (then nothing plays).
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    bool ok() const { return open_; }

    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void playSpeech(const std::vector<std::string>& paths, bool afterCurrent, SpeechTiming timing) override;
    void stopSpeech() override;
    void duckMusic(bool ducked) override;

    // The samples of the speech last joined, while it is kept (tests read its gaps).
    struct JoinedSpeech {
        const unsigned char* bytes = nullptr;
        size_t length = 0;
        int frequency = 0, channels = 0, bytesPerSample = 0;
    };
    JoinedSpeech lastSpeech() const { return lastSpeech_; }

private:
    Mix_Chunk* chunk(const std::string& path);
    void freeSpeech(int channel);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    Mix_Chunk* speech_[4] = {};      // the joined clips of each speech channel
    unsigned long long speechEndsAt_ = 0;
    JoinedSpeech lastSpeech_;  // SDL ticks (ms) when the last speech ends
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
};

}  // namespace eng
