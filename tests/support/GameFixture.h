// Plays the real game headless, as a child would: the real engine, the real SDL backend
// drawing offscreen, the shipped assets, a settings file in the test's own folder and
// virtual time. Scenario tests derive from it:
//
//   TEST_F(TitleScreen, StartLeadsToGradeSelection) {
//       launch();
//       advance(1.0);
//       tap(360, 630);
//       advance(0.6);
//       EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
//   }
//
// Every case starts from both resets, the engine's (resetEngine) and the game's
// (resetGameState), and ends with them, so no case meets another's child, history or caches.
// The fixture runs in strict mode: a picture, frame, sound or font the game names but the
// assets lack fails the test (allowMissingAssets() turns that off for a test).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "audio/Audio.h"
#include "backend/sdl/SdlPlatform.h"
#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "support/TempDir.h"

namespace test {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Seeds the generator and the virtual clock, then runs the launch sequence.
    void launch(long seed = 1234);
    // Quits as the program does at its end (the settings flushed) and launches again on the
    // same data folder, the clock at `seed`.
    void relaunch(long seed);
    // The same, with the first child switched to the timed game (a first start plays
    // calm); nothing is written to the settings file for it.
    void launchTimed(long seed = 1234);
    // Headless engine without launching the game (to build one screen by hand).
    void startEngineOnly(long seed = 1234);
    void runScene(eng::Node* screenLayer);  // a new scene holding this screen, at once
    // An empty scene in place of the screen shown (which is gone two frames later). Its
    // pictures stay decoded until the next call, so the sheets that the screens a test
    // builds one after another share are decoded once, not once a screen.
    void clearScreen();

    void advance(double seconds);            // whole 1/60 s frames
    void tap(float x, float y);
    void touchDown(float x, float y);
    void touchUp(float x, float y);
    void drag(float x0, float y0, float x1, float y1, double seconds = 0.3);
    void back();
    bool shot(const std::string& path);      // relative paths go to the test's folder

    eng::Scene* scene() const { return eng::Director::instance().runningScene(); }
    eng::Node* findByTag(int tag, eng::Node* root = nullptr) const;
    eng::Node* findByClass(const std::string& className, eng::Node* root = nullptr) const;
    eng::Node* findByText(const std::string& text, eng::Node* root = nullptr) const;
    eng::Node* findByFrame(const std::string& frame, eng::Node* root = nullptr) const;
    std::vector<eng::Node*> findAllByClass(const std::string& className, eng::Node* root = nullptr) const;
    // Centre of a node's box in design units (what a tap aims at).
    eng::Vec2 centreOf(const eng::Node* node) const;
    void tapNode(const eng::Node* node);

    // Audio requests since the last clearAudio().
    const std::vector<eng::AudioRequest>& audio() const { return eng::Audio::instance().requests(); }
    void clearAudio() { eng::Audio::instance().clearRequests(); }
    int countAudio(const std::string& op, const std::string& name = "") const;

    void allowMissingAssets() { strict_ = false; }
    const TempDir& dataDir() const { return *data_; }
    std::string settingsPath() const { return data_->file("settings.txt"); }

private:
    std::unique_ptr<TempDir> data_;
    std::unique_ptr<eng::SdlPlatform> platform_;
    AppDelegate app_;
    bool strict_ = true;
    std::vector<eng::TextureHold> keptPictures_;  // the last cleared screen's, see clearScreen
};

}  // namespace test
