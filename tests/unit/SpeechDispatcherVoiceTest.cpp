// The desktop's own voice through speech-dispatcher. Without the library (or without the
// server) it answers that there is no voice, soon and without holding up the caller, and
// the game's clips speak. With a real server (tests/speech/speechd_test.sh starts one on a
// PulseAudio of its own with a null sink and sets TAMU_SPEECHD_TEST), a text is said from
// its start to its end, Mandarin is found under its "cmn" tag, and a new text cuts off the
// one being said. These tests wait for another process, so they wait on the wall clock,
// each wait bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "audio/Audio.h"
#include "backend/sdl/SpeechDispatcherVoice.h"

namespace {

using Clock = std::chrono::steady_clock;

// Asks until `done` holds or `seconds` pass; whether it held.
bool waitFor(const std::function<bool()>& done, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

eng::DeviceVoiceAnswer answerOnceListed(eng::SpeechDispatcherVoice& voice, const std::string& language) {
    eng::DeviceVoiceAnswer answer = eng::DeviceVoiceAnswer::Listing;
    waitFor([&] { return (answer = voice.voiceFor(language)) != eng::DeviceVoiceAnswer::Listing; }, 20);
    return answer;
}

TEST(SpeechDispatcherVoice, WithoutTheLibraryThereIsNoVoiceAndTheClipsSpeak) {
    auto voice = std::make_unique<eng::SpeechDispatcherVoice>("libspeechd-not-installed.so.2");
    const auto asked = Clock::now();
    // The first answer never waits for the library: "still listing", or already "none"
    // when the worker thread found no library before the question.
    const eng::DeviceVoiceAnswer first = voice->voiceFor("en-US");
    EXPECT_NE(first, eng::DeviceVoiceAnswer::Speaks);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - asked).count(), 0.05) << "the first answer never waits";
    EXPECT_EQ(answerOnceListed(*voice, "en-US"), eng::DeviceVoiceAnswer::None);

    eng::Audio& audio = eng::Audio::instance();
    audio.setDeviceVoice(std::move(voice));
    audio.clearRequests();
    const eng::DeviceWords words{"three", "en-US", 0.9, 0.5};
    audio.speak({"voice/en/3.mp3"}, "three", false, &words);
    ASSERT_EQ(audio.requests().size(), 1u);
    EXPECT_EQ(audio.requests()[0].deviceText, "") << "said with the clip";
    EXPECT_EQ(audio.requests()[0].clips, std::vector<std::string>{"voice/en/3.mp3"});
    audio.setDeviceVoice(nullptr);
}

class RealSpeechDispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("TAMU_SPEECHD_TEST")) GTEST_SKIP() << "needs tests/speech/speechd_test.sh (a server of its own)";
    }
    // Waits for an event of `kind` for `id`; the events seen are kept in `seen`.
    bool waitForEvent(eng::SpeechDispatcherVoice& voice, eng::DeviceVoiceEvent::Kind kind, int id, double seconds) {
        return waitFor([&] {
            for (const eng::DeviceVoiceEvent& e : voice.takeEvents()) seen.push_back(e);
            for (const eng::DeviceVoiceEvent& e : seen)
                if (e.kind == kind && e.id == id) return true;
            return false;
        }, seconds);
    }
    std::vector<eng::DeviceVoiceEvent> seen;
};

TEST_F(RealSpeechDispatcher, SaysATextFromItsStartToItsEnd) {
    eng::SpeechDispatcherVoice voice;
    ASSERT_EQ(answerOnceListed(voice, "en-US"), eng::DeviceVoiceAnswer::Speaks);
    EXPECT_EQ(voice.voiceFor("zh-CN"), eng::DeviceVoiceAnswer::Speaks) << "Mandarin, tagged cmn by espeak-ng";
    EXPECT_EQ(voice.voiceFor("fr-FR"), eng::DeviceVoiceAnswer::Speaks);
    EXPECT_EQ(voice.voiceFor("tlh"), eng::DeviceVoiceAnswer::None);
    voice.say(1, "What is eight plus thirteen?", "en-US", 0.9);
    EXPECT_TRUE(waitForEvent(voice, eng::DeviceVoiceEvent::Started, 1, 10)) << "begun";
    EXPECT_TRUE(waitForEvent(voice, eng::DeviceVoiceEvent::Ended, 1, 20)) << "and ended";
    voice.say(2, "三加四等于多少", "zh-CN", 0.9);
    EXPECT_TRUE(waitForEvent(voice, eng::DeviceVoiceEvent::Ended, 2, 20)) << "Mandarin said through";
}

TEST_F(RealSpeechDispatcher, ANewTextCutsOffTheOneBeingSaid) {
    eng::SpeechDispatcherVoice voice;
    ASSERT_EQ(answerOnceListed(voice, "en-US"), eng::DeviceVoiceAnswer::Speaks);
    voice.say(1, "One, two, three, four, five, six, seven, eight, nine, ten, eleven, twelve, thirteen, fourteen.",
              "en-US", 1);
    ASSERT_TRUE(waitForEvent(voice, eng::DeviceVoiceEvent::Started, 1, 10));
    const auto cutAt = Clock::now();
    voice.say(2, "Great!", "en-US", 1);
    EXPECT_TRUE(waitForEvent(voice, eng::DeviceVoiceEvent::Ended, 1, 5)) << "the first is cancelled";
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - cutAt).count(), 2.0) << "at once, not at its end";
    EXPECT_TRUE(waitForEvent(voice, eng::DeviceVoiceEvent::Ended, 2, 20)) << "the second said through";
}

}  // namespace
