// A device voice whose answers a test decides: the languages it has, and whether each text
// handed over starts and ends (by itself, at the next takeEvents, or never, as a speech
// server with no sound output does). It keeps every text it was handed, with its language.
// ScopedDeviceVoice installs one for a test's length.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "app/Engine.h"
#include "audio/Audio.h"
#include "audio/DeviceVoice.h"

namespace test {

struct HandedText {
    int id = 0;
    std::string text, language;
    double rate = 1;
};

struct DeviceVoiceScript {
    std::set<std::string> languages;  // language parts: "en", "fr"
    bool listing = false;             // answers Listing (its voices not known yet)
    enum class Then { StartAndEnd, StartOnly, Nothing, Fail } then = Then::StartAndEnd;
    std::vector<HandedText> handed;
    int cancels = 0;
    std::vector<eng::DeviceVoiceEvent> events;  // what takeEvents answers next; a test may add to it
    std::vector<std::string> texts() const {
        std::vector<std::string> said;
        for (const HandedText& h : handed) said.push_back(h.text);
        return said;
    }
};

class ScriptedDeviceVoice : public eng::DeviceVoiceEngine {
public:
    explicit ScriptedDeviceVoice(DeviceVoiceScript& script) : script_(script) {}
    eng::DeviceVoiceAnswer voiceFor(const std::string& language) override {
        if (script_.listing) return eng::DeviceVoiceAnswer::Listing;
        return script_.languages.count(language.substr(0, language.find('-'))) ? eng::DeviceVoiceAnswer::Speaks
                                                                               : eng::DeviceVoiceAnswer::None;
    }
    void say(int id, const std::string& text, const std::string& language, double rate) override {
        script_.handed.push_back({id, text, language, rate});
        std::vector<eng::DeviceVoiceEvent>& events = script_.events;
        using Then = DeviceVoiceScript::Then;
        switch (script_.then) {
        case Then::StartAndEnd:
            events.push_back({eng::DeviceVoiceEvent::Started, id, ""});
            events.push_back({eng::DeviceVoiceEvent::Ended, id, ""});
            break;
        case Then::StartOnly: events.push_back({eng::DeviceVoiceEvent::Started, id, ""}); break;
        case Then::Nothing: break;
        case Then::Fail: events.push_back({eng::DeviceVoiceEvent::Failed, id, "synthesis-failed"}); break;
        }
    }
    void cancel() override { ++script_.cancels; }
    std::vector<eng::DeviceVoiceEvent> takeEvents() override {
        std::vector<eng::DeviceVoiceEvent> taken;
        taken.swap(script_.events);
        return taken;
    }
    std::string name() const override { return "a scripted voice"; }

private:
    DeviceVoiceScript& script_;
};

class ScopedDeviceVoice {
public:
    explicit ScopedDeviceVoice(DeviceVoiceScript& script) {
        eng::Engine::instance().useDeviceVoice(std::make_unique<ScriptedDeviceVoice>(script));
    }
    ~ScopedDeviceVoice() { eng::Audio::instance().setDeviceVoice(nullptr); }
    ScopedDeviceVoice(const ScopedDeviceVoice&) = delete;
    ScopedDeviceVoice& operator=(const ScopedDeviceVoice&) = delete;
};

}  // namespace test
