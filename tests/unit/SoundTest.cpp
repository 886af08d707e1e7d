// The sound switch and the music rules, read from the requests the audio facade records.
#include <gtest/gtest.h>

#include "audio/Audio.h"
#include "common/Sound.h"
#include "resources/Assets.h"
#include "support/TempDir.h"

namespace {

class SoundSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = eng::Assets::root();
        for (const char* name : {"bg.mp3", "bg_in.mp3", "btn_click.mp3"}) assets.write(name, "");
        eng::Assets::setRoot(assets.path().string());
        eng::Audio::instance().clearRequests();
        g_soundOn = true;
        g_musicPlaying.clear();
    }
    void TearDown() override {
        eng::Assets::setRoot(previousRoot);
        eng::Audio::instance().clearRequests();
        g_soundOn = true;
        g_musicPlaying.clear();
    }
    // The music started so far, in order.
    std::vector<std::string> musicStarted() const {
        std::vector<std::string> names;
        for (const auto& r : eng::Audio::instance().requests())
            if (r.op == "music") {
                EXPECT_TRUE(r.loop) << r.name;
                names.push_back(r.name);
            }
        return names;
    }

    test::TempDir assets;
    std::string previousRoot;
};

TEST_F(SoundSwitch, TheMenuMusicIsNotRestartedByARepeatedRequest) {
    g_playBgMusic("bg.mp3");
    g_playBgMusic("bg.mp3");
    EXPECT_EQ(musicStarted(), (std::vector<std::string>{"bg.mp3"}));
}

TEST_F(SoundSwitch, TheInGameMusicRestartsAtEveryRequest) {
    g_playBgMusic("bg.mp3");
    g_playBgMusic("bg_in.mp3");
    g_playBgMusic("bg_in.mp3");
    g_playBgMusic("bg.mp3");
    EXPECT_EQ(musicStarted(), (std::vector<std::string>{"bg.mp3", "bg_in.mp3", "bg_in.mp3", "bg.mp3"}));
}

TEST_F(SoundSwitch, WithTheSwitchOffMusicIsRememberedButNotPlayed) {
    g_soundOn = false;
    g_playBgMusic("bg_in.mp3");
    EXPECT_TRUE(musicStarted().empty());
    EXPECT_EQ(g_musicPlaying, "bg_in.mp3");

    g_soundOn = true;
    g_playBgMusic("bg_in.mp3");
    EXPECT_EQ(musicStarted(), (std::vector<std::string>{"bg_in.mp3"}));
}

TEST_F(SoundSwitch, TheMenuMusicRequestedWhileSilentStaysSilentWhenRepeated) {
    // Its name is remembered, so a repeat with the switch back on does not start it.
    g_soundOn = false;
    g_playBgMusic("bg.mp3");
    g_soundOn = true;
    g_playBgMusic("bg.mp3");
    EXPECT_TRUE(musicStarted().empty());
}

TEST_F(SoundSwitch, EffectsPlayOnceAtFullGainOnlyWithTheSwitchOn) {
    g_soundOn = false;
    g_playSound("btn_click.mp3");
    EXPECT_TRUE(eng::Audio::instance().requests().empty());

    g_soundOn = true;
    g_playSound("btn_click.mp3");
    ASSERT_EQ(eng::Audio::instance().requests().size(), 1u);
    const eng::AudioRequest& r = eng::Audio::instance().requests()[0];
    EXPECT_EQ(r.op, "effect");
    EXPECT_EQ(r.name, "btn_click.mp3");
    EXPECT_FALSE(r.loop);
    EXPECT_EQ(r.pitch, 1.0f);
    EXPECT_EQ(r.pan, 0.0f);
    EXPECT_EQ(r.gain, 1.0f);
}

}  // namespace
