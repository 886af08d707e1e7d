#include "audio/Audio.h"

#include "base/Log.h"
#include "resources/Assets.h"

namespace eng {

Audio& Audio::instance() {
    static Audio a;
    return a;
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    deviceSpeech_.setOutputs(
        [this](const std::vector<std::string>& paths, bool afterCurrent) {
            if (device_ && !paths.empty()) device_->playSpeech(paths, afterCurrent, timing_);
        },
        [this](bool ducked) {
            if (device_) device_->duckMusic(ducked);
        });
}

void Audio::setDeviceVoice(std::unique_ptr<DeviceVoiceEngine> engine) { deviceSpeech_.setEngine(std::move(engine)); }

DeviceVoiceAnswer Audio::deviceVoiceFor(const std::string& language) { return deviceSpeech_.voiceFor(language); }

void Audio::record(AudioRequest r) {
    // A long session must not grow without bound; tests clear the list between steps.
    if (requests_.size() > 10000) requests_.erase(requests_.begin(), requests_.begin() + 5000);
    if (r.op == "effect" || r.op == "music" || r.op == "speech") {
        if (journal_.size() > 10000) journal_.erase(journal_.begin(), journal_.begin() + 5000);
        journal_.push_back(r);
    }
    requests_.push_back(std::move(r));
}

std::vector<AudioRequest> Audio::takeSoundJournal() {
    std::vector<AudioRequest> taken;
    taken.swap(journal_);
    return taken;
}

void Audio::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    record({"effect", name, loop, pitch, pan, gain});
    if (!Assets::exists(name)) {
        reportMissingAsset("sound", name);
        return;
    }
    if (device_) device_->playEffect(Assets::fullPath(name), loop, pitch, pan, gain);
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
    record({"music", name, loop});
    if (!Assets::exists(name)) {
        reportMissingAsset("sound", name);
        return;
    }
    if (device_) device_->playMusic(Assets::fullPath(name), loop);
}

void Audio::speak(const std::vector<std::string>& clips, const std::string& text, bool afterCurrent,
                  const DeviceWords* words) {
    if (clips.empty()) return;
    const bool byDevice = words && !words->text.empty() && deviceSpeech_.voiceFor(words->language) == DeviceVoiceAnswer::Speaks;
    AudioRequest r{"speech", clips.front()};
    r.clips = clips;
    r.text = text;
    if (byDevice) {
        r.deviceText = words->text;
        r.language = words->language;
    }
    record(std::move(r));
    std::vector<std::string> paths;
    bool saysSomething = false;
    for (const std::string& clip : clips) {
        if (clip.empty()) {
            if (!paths.empty() && !paths.back().empty()) paths.push_back(clip);  // a pause
        } else if (Assets::exists(clip)) {
            paths.push_back(Assets::fullPath(clip));
            saysSomething = true;
        } else {
            reportMissingAsset("sound", clip);
        }
    }
    while (!paths.empty() && paths.back().empty()) paths.pop_back();
    if (byDevice) {
        if (!afterCurrent && device_) device_->stopSpeech();
        deviceSpeech_.say({saysSomething ? paths : std::vector<std::string>{}, words->text, words->language, words->rate,
                           words->seconds},
                          afterCurrent);
        return;
    }
    if (!afterCurrent) deviceSpeech_.stop();
    if (device_ && saysSomething) device_->playSpeech(paths, afterCurrent, timing_);
}

void Audio::stopSpeech() {
    record({"stopSpeech", ""});
    deviceSpeech_.stop();
    if (device_) device_->stopSpeech();
}

void Audio::pauseBackgroundMusic() { record({"pauseMusic", ""}); if (device_) device_->pauseMusic(); }
void Audio::resumeBackgroundMusic() { record({"resumeMusic", ""}); if (device_) device_->resumeMusic(); }
void Audio::stopBackgroundMusic() { record({"stopMusic", ""}); if (device_) device_->stopMusic(); }
void Audio::pauseAllEffects() { record({"pauseEffects", ""}); if (device_) device_->pauseAllEffects(); }
void Audio::resumeAllEffects() { record({"resumeEffects", ""}); if (device_) device_->resumeAllEffects(); }
void Audio::stopAllEffects() { record({"stopEffects", ""}); if (device_) device_->stopAllEffects(); }

}  // namespace eng
