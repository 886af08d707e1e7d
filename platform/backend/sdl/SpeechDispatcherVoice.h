// The desktop's own voice: speech-dispatcher, reached through libspeechd loaded when the
// game first asks for a voice (dlopen), so that the game runs and speaks with its clips on a machine
// without it. Every call to the library runs on a worker thread of its own: opening the
// connection (about 200 ms when the server has to be started) and listing the voices
// (about a second) happen once there, and a server that stops answering holds up only
// that thread, never a frame. The events come from libspeechd's own thread
// (SPD_MODE_THREADED) and are handed over on the frame path by takeEvents().
#pragma once
#include <memory>
#include <string>

#include "audio/DeviceVoice.h"

namespace eng {

class SpeechDispatcherVoice : public DeviceVoiceEngine {
public:
    // Connects and lists the voices when first asked. `library` is the file dlopen loads.
    explicit SpeechDispatcherVoice(const char* library = "libspeechd.so.2");
    ~SpeechDispatcherVoice() override;

    DeviceVoiceAnswer voiceFor(const std::string& language) override;
    void say(int id, const std::string& text, const std::string& language, double rate) override;
    void cancel() override;
    std::vector<DeviceVoiceEvent> takeEvents() override;
    std::string name() const override { return "speech-dispatcher"; }

    struct Shared;  // what the worker and the callbacks share with this object

private:
    void startOnce();
    void logNotes();
    std::shared_ptr<Shared> shared_;
    std::string library_;
    bool started_ = false;
};

}  // namespace eng
