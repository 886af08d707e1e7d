// The two resets the tests start every case from: the engine's puts every service and
// cache back as a fresh start finds it, the game's every part of its own state. Each case
// leaves a mark in one of them, resets, and looks for the mark.
#include <gtest/gtest.h>

#include "actions/Action.h"
#include "app/Engine.h"
#include "app/EngineReset.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "common/MoneyRegion.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "resources/Assets.h"
#include "resources/BitmapFont.h"
#include "resources/FontCoverage.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "speech/Speaker.h"
#include "storage/Settings.h"
#include "support/LogCapture.h"

namespace {

class StateReset : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        eng::resetEngine();
        resetGameState();
    }
    void TearDown() override {
        eng::resetEngine();
        resetGameState();
    }
};

TEST_F(StateReset, TheEngineForgetsEveryServiceAndCache) {
    eng::Engine& engine = eng::Engine::instance();
    auto scene = eng::Scene::create();
    auto node = eng::Node::create();
    scene->addChild(node);
    engine.director().runWithScene(scene);
    engine.director().step(0);
    node->runAction(eng::moveBy(5, eng::Vec2(10, 0)));
    node->schedule("tick", [](float) {}, 1, 0, 0);
    engine.frames().addSheet("res.plist");
    ASSERT_NE(engine.frames().find("gm_bg.png"), nullptr);
    engine.settings().setInt("a_key", 7);
    engine.audio().playEffect("click.mp3");
    eng::useVirtualClock(1000);
    {
        test::LogCapture quiet;
        EXPECT_EQ(eng::loadBitmapFont("fonts/missing.fnt"), nullptr);
        eng::fontCoverage("fonts/missing.ttf");
    }
    ASSERT_GT(eng::assetProblemCount(), 0);

    eng::resetEngine();

    EXPECT_EQ(engine.director().runningScene(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(engine.frames().find("gm_bg.png"), nullptr);
    EXPECT_EQ(engine.settings().getInt("a_key", -1), -1);
    EXPECT_TRUE(engine.audio().requests().empty());
    EXPECT_TRUE(engine.audio().takeSoundJournal().empty());
    EXPECT_FALSE(eng::isVirtualClock());
    EXPECT_EQ(eng::assetProblemCount(), 0);
    // The font caches were emptied: the same missing files are looked for (and missed) again.
    test::LogCapture log;
    eng::loadBitmapFont("fonts/missing.fnt");
    eng::fontCoverage("fonts/missing.ttf");
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"fonts/missing.ttf"}));
    EXPECT_GT(eng::assetProblemCount(), 0);
}

TEST_F(StateReset, TheGameForgetsTheChildItsLanguageAndItsAnswers) {
    g_setDefaultUserData();
    g_userData.crosswordPoints = 120;
    g_loadLanguage("de");
    ASSERT_EQ(g_moneyRegion(), MoneyRegion::Euro);
    AnswerRecord answer;
    answer.profile = 1;
    answer.kind = "AddQuestion";
    ASSERT_TRUE(g_answerHistory().record(answer));
    ASSERT_EQ(g_answerHistory().answerCount(1), 1);
    g_sayRightAnswer();

    resetGameState();

    EXPECT_TRUE(g_userData.stages.empty());
    EXPECT_EQ(g_userData.crosswordPoints, 50);
    EXPECT_EQ(g_currentLanguage(), "en");
    EXPECT_EQ(g_moneyRegion(), MoneyRegion::UnitedStates);
    EXPECT_TRUE(g_profiles().empty());
    EXPECT_EQ(g_answerHistory().answerCount(1), 0) << "the next case starts a history of its own";
    eng::Audio::instance().clearRequests();
    g_sayRightAnswer();
    ASSERT_FALSE(eng::Audio::instance().requests().empty());
    EXPECT_NE(eng::Audio::instance().requests().back().clips.front().find("say_right_1"), std::string::npos)
        << "the cheers start from the first again";
}

}  // namespace
