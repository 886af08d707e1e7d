// Speech on the desktop backend, through SDL's silent "dummy" audio driver: the clips play
// on the speech channels, the music is turned down while they do and back up after, speech
// said after other speech waits on a channel of its own, and effects never take a speech
// channel; a pause between two numbers is a real silence. Each utterance here lasts
// seconds, far longer than the checks take.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backend/sdl/SdlAudioDevice.h"

namespace {

std::string asset(const std::string& name) { return std::string(TAMU_SOURCE_ASSETS) + "/" + name; }

std::vector<std::string> longSentence() {
    std::vector<std::string> clips;
    for (const char* w : {"what_is", "77", "plus", "88", "times", "99"})
        clips.push_back(asset(std::string("voice/en/") + w + ".mp3"));
    return clips;
}

class SdlSpeech : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<eng::SdlAudioDevice>();
        if (!device->ok()) GTEST_SKIP() << "no SDL audio, even the dummy driver";
        device->playMusic(asset("bg.mp3"), true);
    }
    void TearDown() override {
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    static int musicVolume() { return Mix_VolumeMusic(-1); }
    static bool speechChannelPlaying(int channel) { return Mix_Playing(channel) != 0; }

    std::unique_ptr<eng::SdlAudioDevice> device;
};

TEST_F(SdlSpeech, SpeechDucksTheMusicUntilItIsStopped) {
    int full = musicVolume();
    ASSERT_GT(full, 0);
    device->playSpeech(longSentence(), false, eng::kSpeechTimingNormal);
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_LT(musicVolume(), full / 2);
    // New music while speaking starts ducked too.
    device->playMusic(asset("bg_in.mp3"), true);
    EXPECT_LT(musicVolume(), full / 2);
    device->stopSpeech();
    EXPECT_FALSE(speechChannelPlaying(0));
    EXPECT_EQ(musicVolume(), full);
}

TEST_F(SdlSpeech, SpeechAfterSpeechWaitsOnItsOwnChannelAndNewSpeechReplacesBoth) {
    device->playSpeech(longSentence(), false, eng::kSpeechTimingNormal);
    device->playSpeech({asset("voice/en/1.mp3")}, true, eng::kSpeechTimingNormal);
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_TRUE(speechChannelPlaying(1)) << "the queued clip waits behind a silent lead";
    device->playSpeech({asset("voice/en/2.mp3"), asset("voice/en/3.mp3")}, false, eng::kSpeechTimingNormal);
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_FALSE(speechChannelPlaying(1)) << "a new question cuts off what was still to be said";
    // Missing clips are left out; with none left nothing plays and the music stays up.
    device->stopSpeech();
    int full = musicVolume();
    device->playSpeech({asset("voice/en/no_such_clip.mp3")}, false, eng::kSpeechTimingNormal);
    EXPECT_FALSE(speechChannelPlaying(0));
    EXPECT_EQ(musicVolume(), full);
}

TEST_F(SdlSpeech, EffectsNeverTakeASpeechChannelAndStoppingThemKeepsSpeech) {
    device->playSpeech(longSentence(), false, eng::kSpeechTimingNormal);
    for (int i = 0; i < 12; ++i) device->playEffect(asset("btn_click.mp3"), true, 1, 0, 1);
    for (int channel = 1; channel < 4; ++channel) EXPECT_FALSE(speechChannelPlaying(channel)) << channel;
    EXPECT_EQ(Mix_Playing(-1), 13) << "the speech and the twelve effects";
    device->stopAllEffects();
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// The silences of the joined speech longer than 50 ms, in seconds, in order (the lead and
// the end left out): the spaces between the clips.
std::vector<double> silencesBetweenClips(const eng::SdlAudioDevice::JoinedSpeech& speech) {
    std::vector<double> silences;
    EXPECT_EQ(speech.bytesPerSample, 2) << "16-bit samples";
    size_t frames = speech.length / size_t(speech.channels * speech.bytesPerSample);
    size_t quietFrom = 0;
    bool heard = false;
    for (size_t f = 0; f < frames; ++f) {
        bool loud = false;
        for (int c = 0; c < speech.channels; ++c) {
            int16_t sample;
            std::memcpy(&sample, speech.bytes + (f * speech.channels + c) * 2, 2);
            loud = loud || std::abs(sample) > 64;  // -54 dBFS: below the clips' trimmed ends
        }
        if (!loud) continue;
        double quiet = double(f - quietFrom) / speech.frequency;
        if (heard && quiet > 0.05) silences.push_back(quiet);
        heard = true;
        quietFrom = f + 1;
    }
    return silences;
}

// "80, 205": a pause (an empty name) between two numbers is a silence of about 0.3 s,
// where the words of one number follow each other after the short gap; the slower pace
// spaces both further.
TEST_F(SdlSpeech, APauseBetweenNumbersIsARealSilence) {
    auto clip = [](const char* w) { return asset(std::string("voice/en/") + w + ".mp3"); };
    const std::vector<std::string> said = {clip("80"), "", clip("200"), clip("and")};
    device->playSpeech(said, false, eng::kSpeechTimingNormal);
    std::vector<double> normal = silencesBetweenClips(device->lastSpeech());
    ASSERT_EQ(normal.size(), 2u) << "eighty | two hundred and";
    EXPECT_NEAR(normal[0], 0.3, 0.06) << "the pause after eighty";
    EXPECT_NEAR(normal[1], 0.12, 0.05) << "the gap inside two hundred and five";
    device->playSpeech(said, false, eng::kSpeechTimingSlow);
    std::vector<double> slow = silencesBetweenClips(device->lastSpeech());
    ASSERT_EQ(slow.size(), 2u);
    EXPECT_GT(slow[0], normal[0] + 0.2);
    EXPECT_GT(slow[1], normal[1] + 0.1);
    // A pause at either end, or two in a row, adds nothing.
    device->playSpeech({"", clip("80"), "", "", clip("20"), ""}, false, eng::kSpeechTimingNormal);
    std::vector<double> once = silencesBetweenClips(device->lastSpeech());
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NEAR(once[0], 0.3, 0.06);
}

}  // namespace
