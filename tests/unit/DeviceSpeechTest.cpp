// The device's own voice, sentence by sentence: a new sentence cuts off the old one, one
// said after waits for it, the music is ducked while it speaks, and every way the device
// can fail (an error, no start, no end) falls back to the clips once and for good.
#include <gtest/gtest.h>

#include "audio/DeviceSpeech.h"
#include "support/LogCapture.h"
#include "support/ScriptedDeviceVoice.h"

namespace {

using Then = test::DeviceVoiceScript::Then;

class DeviceSpeechQueue : public ::testing::Test {
protected:
    void SetUp() override {
        script.languages = {"en", "fr"};
        speech.setOutputs([this](const std::vector<std::string>& paths,
                                 bool after) { clipsPlayed.push_back({paths, after}); },
                          [this](bool ducked) { this->ducked = ducked; });
        speech.setEngine(std::make_unique<test::ScriptedDeviceVoice>(script));
        speech.setClock([this] { return seconds; });
    }
    double update(double dt) {
        seconds += dt;
        return speech.update();
    }
    double seconds = 100;
    eng::DeviceSpeech::Sentence sentence(const std::string& text) {
        return {{"voice/en/" + text + ".mp3"}, text, "en-US", 0.9, 1.0};
    }
    test::DeviceVoiceScript script;
    eng::DeviceSpeech speech;
    std::vector<std::pair<std::vector<std::string>, bool>> clipsPlayed;
    bool ducked = false;
};

TEST_F(DeviceSpeechQueue, ASentenceAfterWaitsAndANewOneCutsOff) {
    script.then = Then::StartOnly;
    speech.say(sentence("first"), false);
    speech.say(sentence("second"), true);
    update(0.1);
    EXPECT_EQ(script.texts(), (std::vector<std::string>{"first"})) << "the second waits for the first to end";
    EXPECT_TRUE(ducked);
    script.events.push_back({eng::DeviceVoiceEvent::Ended, script.handed[0].id, ""});
    update(0.1);
    EXPECT_EQ(script.texts(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(ducked) << "still speaking";

    speech.say(sentence("third"), false);
    EXPECT_EQ(script.texts().back(), "third");
    script.events.push_back({eng::DeviceVoiceEvent::Ended, script.handed[1].id, ""});
    update(0.1);
    EXPECT_TRUE(speech.speaking()) << "the end of a sentence cut off is not the end of the new one";
    script.events.push_back({eng::DeviceVoiceEvent::Ended, script.handed[2].id, ""});
    update(0.1);
    EXPECT_FALSE(speech.speaking());
    EXPECT_FALSE(ducked) << "the music comes back when the voice is done";
    EXPECT_TRUE(clipsPlayed.empty());
}

TEST_F(DeviceSpeechQueue, StopCancelsAndForgetsWhatWaits) {
    script.then = Then::StartOnly;
    speech.say(sentence("first"), false);
    speech.say(sentence("second"), true);
    speech.stop();
    EXPECT_GE(script.cancels, 1);
    EXPECT_FALSE(ducked);
    script.events.push_back({eng::DeviceVoiceEvent::Ended, script.handed[0].id, ""});
    update(0.1);
    EXPECT_EQ(script.texts(), (std::vector<std::string>{"first"})) << "what waited was dropped with it";
}

TEST_F(DeviceSpeechQueue, EveryFailureFallsBackToTheClipsOnceAndForGood) {
    struct Case {
        Then then;
        double waitSeconds;
        bool firstSaidWithClips;  // not heard at all: said again with the clips
    };
    // The sentence's clips last 1 s: an end is awaited 2.5 s + 5 s after its start.
    const Case cases[] = {{Then::Fail, 0.05, true}, {Then::Nothing, 3.05, true}, {Then::StartOnly, 7.6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.then));
        test::DeviceVoiceScript fresh;
        fresh.languages = {"en"};
        fresh.then = c.then;
        clipsPlayed.clear();
        speech.setEngine(std::make_unique<test::ScriptedDeviceVoice>(fresh));
        test::LogCapture log;
        speech.say(sentence("first"), false);
        speech.say(sentence("second"), true);
        update(0.01);
        if (c.then != Then::Fail) {
            EXPECT_TRUE(clipsPlayed.empty()) << "not yet: the device still has time";
            for (double t = 0; t < c.waitSeconds; t += 0.5) update(0.5);
        }
        std::vector<std::pair<std::vector<std::string>, bool>> expected;
        if (c.firstSaidWithClips) expected.push_back({{"voice/en/first.mp3"}, false});
        expected.push_back({{"voice/en/second.mp3"}, c.firstSaidWithClips});
        EXPECT_EQ(clipsPlayed, expected);
        EXPECT_FALSE(ducked);
        EXPECT_EQ(speech.voiceFor("en-US"), eng::DeviceVoiceAnswer::None) << "the corner stops offering it";
        speech.say(sentence("third"), false);
        update(0.01);
        EXPECT_EQ(fresh.handed.size(), 1u) << "later sentences go straight to the clips";
        EXPECT_EQ(clipsPlayed.back().first, std::vector<std::string>{"voice/en/third.mp3"});
        int warnings = 0;
        for (const auto& line : log.lines()) warnings += line.text.find("device voice") != std::string::npos;
        EXPECT_EQ(warnings, 1) << "logged once";
    }
}

TEST_F(DeviceSpeechQueue, AnswersWhenItWantsTheNextFrame) {
    EXPECT_GT(update(0.1), 1e6) << "nothing said: no frames asked for";
    script.then = Then::StartOnly;
    speech.say(sentence("first"), false);
    EXPECT_LE(update(0.1), 0.1) << "while it speaks, its timeouts are watched";
}

}  // namespace
