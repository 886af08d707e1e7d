// Time in the engine is exact: actions and schedules fire at the same moments whatever
// the frame length, and a node that removes itself in the middle of its own sequence
// finishes the sequence and is freed afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "app/EngineReset.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scheduler.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {

class EngineTiming : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { resetEngine(); }
    void run(double seconds, double frame) {
        long n = std::lround(seconds / frame);
        for (long i = 0; i < n; ++i) {
            now += frame;  // the time at the end of the frame being stepped
            Director::instance().step(float(frame));
        }
    }
    Ptr<Scene> scene;
    double now = 0;
};

class CountedNode : public Node {
public:
    explicit CountedNode(int* alive) : alive_(alive) { ++*alive_; }
    ~CountedNode() override { --*alive_; }
private:
    int* alive_;
};

}  // namespace

class FrameLengths : public EngineTiming, public ::testing::WithParamInterface<double> {};

TEST_P(FrameLengths, MoveThenCallFiresWhenTheMoveEnds) {
    auto node = Node::create();
    scene->addChild(node);
    double firedAt = -1;
    node->runAction(sequence({moveBy(0.2f, Vec2(0, 500)), callFunc([&] { firedAt = now; })}));
    run(1.0, GetParam());
    // Fired in the frame that reached 0.2 s, and the move ended exactly on its target.
    EXPECT_GE(firedAt, 0.2 - 1e-6);
    EXPECT_LT(firedAt, 0.2 + GetParam() + 1e-6);
    EXPECT_FLOAT_EQ(node->position().y, 500);
}

TEST_P(FrameLengths, RepeatedScheduleFiresOnItsOwnClock) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<double> calls;
    node->schedule("tick", [&](float) { calls.push_back(now); }, 1.0f, 4, 0.15f);
    run(6.0, GetParam());
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(calls[size_t(i)], 0.15 + i - 1e-6);
        EXPECT_LT(calls[size_t(i)], 0.15 + i + GetParam() + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, FrameLengths, ::testing::Values(1.0 / 60, 1.0 / 7, 0.05));

TEST_F(EngineTiming, SequenceTimeCarriesOverBetweenSteps) {
    // Two 0.25 s moves stepped with 0.3 s frames: the second move starts with the 0.05 s
    // the first did not use.
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(sequence({moveBy(0.25f, Vec2(100, 0)), moveBy(0.25f, Vec2(100, 0))}));
    Director::instance().step(0.3f);
    EXPECT_NEAR(node->position().x, 100 + 100 * 0.05 / 0.25, 1e-3);
}

TEST_F(EngineTiming, NodeRemovingItselfFinishesItsSequenceAndIsFreed) {
    int alive = 0;
    bool nextAsked = false;
    {
        auto node = make<CountedNode>(&alive);
        scene->addChild(node);
        node->runAction(sequence({moveBy(0.3f, Vec2(0, 800)), removeSelf(), callFunc([&] { nextAsked = true; })}));
    }
    EXPECT_EQ(alive, 1);
    Director::instance().step(0.5f);
    EXPECT_TRUE(nextAsked);
    EXPECT_TRUE(scene->children().empty());
    Director::instance().step(0.1f);  // the managers drop their references on the next step
    EXPECT_EQ(alive, 0);
}

TEST_F(EngineTiming, RemovedNodeStopsItsActionsAndSchedules) {
    auto node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; }, 0.1f);
    node->runAction(moveBy(1.0f, Vec2(100, 0)));
    Director::instance().step(0.25f);
    node->removeFromParent();
    float x = node->position().x;
    int before = ticks;
    Director::instance().step(0.5f);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(node->position().x, x);
    EXPECT_EQ(Director::instance().actionManager().actionCount(node), 0);
}

TEST_F(EngineTiming, StoppedFrameLoopLetsNoTimePass) {
    auto node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; }, 1.0f);
    Director::instance().stopAnimation();
    run(5.0, 1.0 / 60);
    EXPECT_EQ(ticks, 0);
    Director::instance().startAnimation();
    run(1.0, 1.0 / 60);
    EXPECT_EQ(ticks, 1);
}

// The window sleeps for timeToNextChange() when nothing moves; stepping by exactly that
// long must still fire every callback on its own clock.
TEST_F(EngineTiming, SleepingUntilTheNextChangeKeepsTimersOnTime) {
    Director& d = Director::instance();
    EXPECT_EQ(d.timeToNextChange(), std::numeric_limits<double>::infinity());
    auto node = Node::create();
    scene->addChild(node);
    std::vector<double> tenths, seconds;
    node->schedule("tenth", [&](float) { tenths.push_back(now); }, 0.1f);
    node->schedule("second", [&](float) { seconds.push_back(now); }, 1.0f);
    EXPECT_NEAR(d.timeToNextChange(), 0.1, 1e-6);
    run(0.05, 0.05);
    EXPECT_NEAR(d.timeToNextChange(), 0.05, 1e-6);
    while (now < 3.0 - 1e-6) {
        double sleep = d.timeToNextChange();
        ASSERT_GT(sleep, 0);
        now += sleep;
        d.step(float(sleep));
    }
    ASSERT_EQ(tenths.size(), 30u);
    ASSERT_EQ(seconds.size(), 3u);
    for (size_t i = 0; i < tenths.size(); ++i) EXPECT_NEAR(tenths[i], 0.1 * double(i + 1), 1e-4);
    // An action makes every frame count until it ends.
    node->runAction(moveBy(0.2f, Vec2(10, 0)));
    EXPECT_EQ(d.timeToNextChange(), 0);
    run(0.25, 1.0 / 60);
    EXPECT_GT(d.timeToNextChange(), 0);
}

// Falling snow is decoration: alone it asks for a frame every 1/30 s, while any other
// every-frame callback still asks for every frame.
TEST_F(EngineTiming, AmbientMotionAloneAsksForHalfTheFrames) {
    Director& d = Director::instance();
    auto snow = Node::create();
    scene->addChild(snow);
    snow->scheduleUpdate();
    d.scheduler().setAmbient(snow.get(), "update");
    EXPECT_NEAR(d.timeToNextChange(), Scheduler::kAmbientFrame, 1e-9);
    auto mover = Node::create();
    scene->addChild(mover);
    mover->scheduleUpdate();
    EXPECT_EQ(d.timeToNextChange(), 0);
}

// A frame animation (the quiz clock's tenths) or a pause between moves changes nothing
// until its next frame or its end: the window may sleep until then, and no longer.
TEST_F(EngineTiming, WaitingActionsAskForTheFrameOfTheirNextChange) {
    Director& d = Director::instance();
    auto digit = Sprite::create();
    scene->addChild(digit);
    std::vector<Rect> cells{Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), Rect(20, 0, 10, 10)};
    digit->runAction(repeatForever(animateRegions(cells, 0.1f)));
    run(1.0 / 60, 1.0 / 60);
    EXPECT_NEAR(d.timeToNextChange(), 0.1 - 1.0 / 60, 1e-4);
    run(0.25, 1.0 / 60);
    EXPECT_GT(d.timeToNextChange(), 0);
    EXPECT_LE(d.timeToNextChange(), 0.1 + 1e-4);
    digit->stopAllActions();
    auto ball = Node::create();
    scene->addChild(ball);
    ball->runAction(sequence({delayTime(0.05f), moveBy(1, Vec2(0, 10))}));
    run(1.0 / 60, 1.0 / 60);
    EXPECT_NEAR(d.timeToNextChange(), 0.05 - 1.0 / 60, 1e-4) << "the pause ends first";
    run(0.05, 1.0 / 60);
    EXPECT_EQ(d.timeToNextChange(), 0) << "then the move changes every frame";
}

TEST(Easing, ExponentialOutStartsFastAndEndsOnTarget) {
    EXPECT_FLOAT_EQ(applyEasing(Easing::ExponentialOut, 0), 0);
    EXPECT_FLOAT_EQ(applyEasing(Easing::ExponentialOut, 1), 1);
    EXPECT_GT(applyEasing(Easing::ExponentialOut, 0.2f), 0.7f);
}
