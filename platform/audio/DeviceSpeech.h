// What the device's own voice is asked to say, one sentence at a time: a new sentence cuts
// off the one being said, or (afterCurrent) waits for it; the music is ducked while it
// speaks. The clips stay the fallback: when the device fails a sentence, does not start it
// within kStartSeconds or never says it has ended, the device voice is given up for the
// rest of the run (logged once) and the sentence and those waiting are said with the clips.
#pragma once
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/DeviceVoice.h"

namespace eng {

class DeviceSpeech {
public:
    struct Sentence {
        std::vector<std::string> clipPaths;  // what the clips would say ("" a pause): the fallback
        std::string text;                    // the same words as text, handed to the device voice
        std::string language;                // BCP 47: "fr-FR"
        double rate = 1;
        double seconds = 0;  // about how long the clips take: the device gets a good deal more
    };
    static constexpr double kStartSeconds = 3;
    static constexpr double kEndGraceSeconds = 5;

    using PlayClips = std::function<void(const std::vector<std::string>& paths, bool afterCurrent)>;
    using DuckMusic = std::function<void(bool ducked)>;
    void setOutputs(PlayClips playClips, DuckMusic duckMusic);
    void setEngine(std::unique_ptr<DeviceVoiceEngine> engine);
    bool hasEngine() const { return engine_ != nullptr; }

    // None once the device voice has been given up.
    DeviceVoiceAnswer voiceFor(const std::string& language);
    void say(Sentence sentence, bool afterCurrent);
    void stop();
    bool speaking() const { return current_.has_value(); }
    // The device's events and the timeouts, on every frame. Answers in how many seconds it
    // wants to be called again: often while a sentence is being said, else not until
    // something is said.
    double update();
    // The timeouts run on the wall clock, whatever the game's clock does: the device takes
    // real seconds to speak even while a test moves the game's time on by minutes. A test
    // of the timeouts gives a clock of its own (seconds).
    void setClock(std::function<double()> now) { clock_ = std::move(now); }

private:
    struct Current {
        Sentence sentence;
        int id = 0;
        bool started = false;
        double deadline = 0;
    };
    double clockNow() const;
    void start(Sentence sentence);
    void next();
    void giveUp(const std::string& why, bool clipsForCurrent);

    std::unique_ptr<DeviceVoiceEngine> engine_;
    PlayClips playClips_;
    DuckMusic duckMusic_;
    std::optional<Current> current_;
    std::deque<Sentence> waiting_;
    std::function<double()> clock_;
    double now_ = 0;
    int lastId_ = 0;
    bool givenUp_ = false;
};

}  // namespace eng
