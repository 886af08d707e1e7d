// The audio facade: sound effects (pitch, pan, gain) and one looping background music.
// Every request is also recorded, so tests (and the headless mode, which plays nothing)
// can read what the game asked for.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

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
};

struct AudioRequest {
    std::string op;    // "effect", "music", "pauseMusic", "resumeMusic", "stopMusic",
                       // "pauseEffects", "resumeEffects", "stopEffects"
    std::string name;  // the file for "effect" and "music"
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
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

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

private:
    void record(AudioRequest r);
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioRequest> requests_;
};

}  // namespace eng
