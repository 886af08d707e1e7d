// Web Audio backend: sounds decoded from the preloaded MP3 files, effects with gain, a
// stereo panner and the playback rate for pitch, one background music that pauses and
// resumes where it was, and speech: clips scheduled one after another on the audio clock
// while the music's gain is lowered. The audio context starts on the first user gesture, as browsers
// require. The browser side is TamuWeb.audio in tamu_web.js.
#pragma once
#include "audio/Audio.h"

namespace eng {

class WebAudioDevice : public AudioDevice {
public:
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
};

}  // namespace eng
