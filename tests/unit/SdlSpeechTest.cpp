// Speech on the desktop backend, through SDL's silent "dummy" audio driver: the clips play
// on the speech channels, the music is turned down while they do and back up after, speech
// said after other speech waits on a channel of its own, and effects never take a speech
// channel. Each utterance here lasts seconds, far longer than the checks take.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backend/sdl/SdlAudioDevice.h"

namespace {

std::string asset(const std::string& name) { return std::string(TAMU_SOURCE_ASSETS) + "/" + name; }

std::vector<std::string> longSentence() {
    std::vector<std::string> clips;
    for (const char* w : {"what_is", "seventy", "seven", "plus", "eighty", "eight", "times", "ninety", "nine"})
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
    device->playSpeech(longSentence(), false);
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
    device->playSpeech(longSentence(), false);
    device->playSpeech({asset("voice/en/one.mp3")}, true);
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_TRUE(speechChannelPlaying(1)) << "the queued clip waits behind a silent lead";
    device->playSpeech({asset("voice/en/two.mp3"), asset("voice/en/three.mp3")}, false);
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_FALSE(speechChannelPlaying(1)) << "a new question cuts off what was still to be said";
    // Missing clips are left out; with none left nothing plays and the music stays up.
    device->stopSpeech();
    int full = musicVolume();
    device->playSpeech({asset("voice/en/no_such_clip.mp3")}, false);
    EXPECT_FALSE(speechChannelPlaying(0));
    EXPECT_EQ(musicVolume(), full);
}

TEST_F(SdlSpeech, EffectsNeverTakeASpeechChannelAndStoppingThemKeepsSpeech) {
    device->playSpeech(longSentence(), false);
    for (int i = 0; i < 12; ++i) device->playEffect(asset("btn_click.mp3"), true, 1, 0, 1);
    for (int channel = 1; channel < 4; ++channel) EXPECT_FALSE(speechChannelPlaying(channel)) << channel;
    EXPECT_EQ(Mix_Playing(-1), 13) << "the speech and the twelve effects";
    device->stopAllEffects();
    EXPECT_TRUE(speechChannelPlaying(0));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
