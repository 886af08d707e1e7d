// The device's own text-to-speech voice, as a backend reaches it: speech-dispatcher on the
// Linux desktop, the Web Speech API in the browser. A backend only lists the voices, hands
// a text over and reports what became of it; the queue, the timeouts and the fall back to
// the game's clips are the same for every backend (DeviceSpeech).
#pragma once
#include <string>
#include <vector>

namespace eng {

enum class DeviceVoiceAnswer {
    Listing,  // the voices are not known yet (listing them takes about a second)
    Speaks,   // one of them speaks the language
    None,     // none does, or the device has no speech at all
};

struct DeviceVoiceEvent {
    enum Kind { Started, Ended, Failed };
    Kind kind = Ended;
    int id = 0;         // the id the text was handed over with
    std::string why;    // Failed: what the device said
};

class DeviceVoiceEngine {
public:
    virtual ~DeviceVoiceEngine() = default;
    // Whether a voice speaks `language`, a BCP 47 tag ("fr-FR", "zh-CN"), matched by its
    // language part. Never blocks: the voices are listed once, off the frame path.
    virtual DeviceVoiceAnswer voiceFor(const std::string& language) = 0;
    // Starts saying `text` in `language`, at `rate` (1 the voice's usual pace, below 1
    // slower), cutting off anything still being said. Its events carry `id`.
    virtual void say(int id, const std::string& text, const std::string& language, double rate) = 0;
    // Stops what is being said; the events of a cancelled text may still come, or not.
    virtual void cancel() = 0;
    // The events since the last call, in the order they came; called on the frame path.
    virtual std::vector<DeviceVoiceEvent> takeEvents() = 0;
    // For the logs: "speech-dispatcher", "the browser's speech".
    virtual std::string name() const = 0;
};

}  // namespace eng
