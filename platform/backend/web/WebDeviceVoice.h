// The browser's own voice: the Web Speech API (speechSynthesis), whose voices a phone
// usually has for its languages. The browser side is TamuVoice in tamu_voice.js: it lists
// the voices once (they may come a second later, with voiceschanged), leaves out the
// variants ("+" in their names), hands each text over with its language always set, and
// keeps the utterances' start, end and error events until the frame takes them.
#pragma once
#include "audio/DeviceVoice.h"

namespace eng {

class WebDeviceVoice : public DeviceVoiceEngine {
public:
    WebDeviceVoice();  // starts listing the voices
    DeviceVoiceAnswer voiceFor(const std::string& language) override;
    void say(int id, const std::string& text, const std::string& language, double rate) override;
    void cancel() override;
    std::vector<DeviceVoiceEvent> takeEvents() override;
    std::string name() const override { return "the browser's speech"; }
};

}  // namespace eng
