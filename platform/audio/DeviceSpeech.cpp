#include "audio/DeviceSpeech.h"

#include <chrono>

#include "base/Log.h"

namespace eng {

void DeviceSpeech::setOutputs(PlayClips playClips, DuckMusic duckMusic) {
    playClips_ = std::move(playClips);
    duckMusic_ = std::move(duckMusic);
}

void DeviceSpeech::setEngine(std::unique_ptr<DeviceVoiceEngine> engine) {
    stop();
    engine_ = std::move(engine);
    givenUp_ = false;
}

DeviceVoiceAnswer DeviceSpeech::voiceFor(const std::string& language) {
    if (!engine_ || givenUp_) return DeviceVoiceAnswer::None;
    return engine_->voiceFor(language);
}

void DeviceSpeech::say(Sentence sentence, bool afterCurrent) {
    if (!engine_ || givenUp_) {
        if (playClips_) playClips_(sentence.clipPaths, afterCurrent);
        return;
    }
    if (afterCurrent && current_) {
        // As many as the clips would keep waiting; a game asking for more is not heard out.
        constexpr size_t kMostWaiting = 4;
        if (waiting_.size() >= kMostWaiting) {
            logWarning("speech: too much waiting to be said; dropped");
            return;
        }
        waiting_.push_back(std::move(sentence));
        return;
    }
    if (!afterCurrent) waiting_.clear();
    start(std::move(sentence));
}

void DeviceSpeech::start(Sentence sentence) {
    now_ = clockNow();  // the deadline counts from this sentence's start
    current_ = Current{std::move(sentence), ++lastId_, false, now_ + kStartSeconds};
    if (duckMusic_) duckMusic_(true);
    engine_->say(current_->id, current_->sentence.text, current_->sentence.language, current_->sentence.rate);
}

void DeviceSpeech::next() {
    current_.reset();
    if (!waiting_.empty()) {
        Sentence sentence = std::move(waiting_.front());
        waiting_.pop_front();
        start(std::move(sentence));
        return;
    }
    if (duckMusic_) duckMusic_(false);
}

void DeviceSpeech::stop() {
    waiting_.clear();
    if (!current_) return;
    current_.reset();
    if (engine_) engine_->cancel();
    if (duckMusic_) duckMusic_(false);
}

void DeviceSpeech::giveUp(const std::string& why, bool clipsForCurrent) {
    if (!givenUp_)
        logWarning("device voice (" + engine_->name() + "): " + why + "; the game's own clips speak from now on");
    givenUp_ = true;
    engine_->cancel();
    std::vector<Sentence> unsaid;
    if (current_ && clipsForCurrent) unsaid.push_back(std::move(current_->sentence));
    for (Sentence& s : waiting_) unsaid.push_back(std::move(s));
    current_.reset();
    waiting_.clear();
    if (duckMusic_) duckMusic_(false);
    bool after = false;  // the first cuts off nothing the clips say; the rest follow it
    for (const Sentence& s : unsaid) {
        if (playClips_) playClips_(s.clipPaths, after);
        after = true;
    }
}

double DeviceSpeech::clockNow() const {
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double DeviceSpeech::update() {
    constexpr double kWatchEvery = 0.05;
    now_ = clockNow();
    if (!engine_) return std::numeric_limits<double>::infinity();
    for (const DeviceVoiceEvent& e : engine_->takeEvents()) {
        if (!current_ || e.id != current_->id) continue;  // a sentence cut off before
        switch (e.kind) {
        case DeviceVoiceEvent::Started:
            current_->started = true;
            current_->deadline = now_ + 2.5 * current_->sentence.seconds + kEndGraceSeconds;
            break;
        case DeviceVoiceEvent::Ended:
            next();
            break;
        case DeviceVoiceEvent::Failed:
            giveUp("it could not say \"" + current_->sentence.text + "\" (" + e.why + ")", true);
            return std::numeric_limits<double>::infinity();
        }
    }
    if (!current_) return std::numeric_limits<double>::infinity();
    if (now_ < current_->deadline) return kWatchEvery;
    // Not started: nothing was heard, so the clips say it. Started and never ended (a
    // speech server with no sound output does that): the sentence may have been heard.
    if (!current_->started)
        giveUp("it did not start speaking within " + std::to_string(int(kStartSeconds)) + " s", true);
    else
        giveUp("it did not finish a sentence in time", false);
    return std::numeric_limits<double>::infinity();
}

}  // namespace eng
