// The audio facade: sound effects (pitch, pan, gain), one looping background music and
// speech: a sequence of short clips said one after another, with the music turned down
// while it lasts. Every request is also recorded, so tests (and the headless mode, which
// plays nothing) can read what the game asked for.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/DeviceSpeech.h"

namespace eng {

// How speech is spaced: the silence between two clips, and a pause (an empty clip name,
// where a sentence has a comma or a list goes on) long enough that two numbers are never
// heard as one ("eighty, twenty-five"). A slower pace spaces the words further apart.
struct SpeechTiming {
    double gapSeconds = 0.12;
    double pauseSeconds = 0.3;
};
constexpr SpeechTiming kSpeechTimingNormal{0.12, 0.3};
constexpr SpeechTiming kSpeechTimingSlow{0.3, 0.6};

// What a backend implements. Names are asset names ("btn_click.mp3").
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    // Says the clips in order with timing's gap between them and its pause for each empty
    // path, replacing any speech still going, or (afterCurrent) once it has ended; the
    // music is ducked until the last clip ends.
    virtual void playSpeech(const std::vector<std::string>& paths, bool afterCurrent, SpeechTiming timing) {
        (void)paths;
        (void)afterCurrent;
        (void)timing;
    }
    virtual void stopSpeech() {}
    // The music turned down while the device's own voice speaks (the clips duck it
    // themselves).
    virtual void duckMusic(bool ducked) { (void)ducked; }
};

// The words of a sentence for the device's own voice: the text of the clips it stands for.
struct DeviceWords {
    std::string text;
    std::string language;  // BCP 47: "fr-FR"
    double rate = 1;       // below 1 slower
    double seconds = 0;    // about how long the clips take
};

struct AudioRequest {
    std::string op;    // "effect", "music", "speech", "pauseMusic", "resumeMusic", "stopMusic",
                       // "pauseEffects", "resumeEffects", "stopEffects", "stopSpeech"
    std::string name;  // the file for "effect" and "music", the first clip for "speech"
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    std::vector<std::string> clips;  // "speech": every clip, in order ("" for a pause)
    std::string text;                // "speech": what is said, for logs and tests
    std::string deviceText;          // "speech": what was handed to the device's voice ("": the clips)
    std::string language;            // "speech" by the device's voice: its language tag
};

class Audio {
public:
    static Audio& instance();
    void setDevice(std::unique_ptr<AudioDevice> device);

    void playEffect(const std::string& name, bool loop = false, float pitch = 1.0f,
                    float pan = 0.0f, float gain = 1.0f);
    void playBackgroundMusic(const std::string& name, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // Clips missing from the assets are reported and left out; the rest are still said.
    // An empty clip name is a pause. afterCurrent: wait for the speech still going instead
    // of cutting it off.
    // With words, the device's own voice says them instead when it speaks their language
    // (see DeviceSpeech: the clips stay the fallback).
    void speak(const std::vector<std::string>& clips, const std::string& text, bool afterCurrent = false,
               const DeviceWords* words = nullptr);
    void stopSpeech();

    // The device's own voice, as the backend reaches it (none: only the clips speak).
    void setDeviceVoice(std::unique_ptr<DeviceVoiceEngine> engine);
    // Whether the device's voice speaks the language now (None once it has failed).
    DeviceVoiceAnswer deviceVoiceFor(const std::string& language);
    // Each frame: the device voice's events and timeouts; answers when it wants the next.
    double update() { return deviceSpeech_.update(); }
    // The spacing of what is said from now on (the slower pace a parent may choose).
    void setSpeechTiming(SpeechTiming timing) { timing_ = timing; }
    SpeechTiming speechTiming() const { return timing_; }

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // Forgets every request and the driver's journal; the device is left as it is.
    void forgetRequests() {
        requests_.clear();
        journal_.clear();
    }
    // The effect, music and speech requests since the last call (the driver's `sounds`).
    std::vector<AudioRequest> takeSoundJournal();

private:
    void record(AudioRequest r);
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioRequest> requests_;
    std::vector<AudioRequest> journal_;
    SpeechTiming timing_ = kSpeechTimingNormal;
    DeviceSpeech deviceSpeech_;
};

}  // namespace eng
