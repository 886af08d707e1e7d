// The parental gate: what a grown-up does passes it, a child tapping at random never does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "common/Navigation.h"
#include "parents/GateTask.h"
#include "parents/ParentalGateLayer.h"
#include "support/GameFixture.h"
#include "support/ParentalGateSteps.h"

namespace {

class ParentalGate : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        advance(1.0);
        ParentalGateLayer::endRest();
    }
    void TearDown() override {
        ParentalGateLayer::endRest();  // the rest outlives a gate; the next test starts afresh
        GameFixture::TearDown();
    }
    void open() {
        g_askParent([this] { ++passes; });
        advance(0.1);
    }
    ParentalGateLayer* gate() const { return test::openParentalGate(); }
    void holdFor(double seconds) {
        eng::Vec2 at = test::centreOfNode(gate()->holdButton());
        touchDown(at.x, at.y);
        advance(seconds);
        touchUp(at.x, at.y);
    }
    void type(const std::string& digits) {
        for (char d : digits) tapNode(gate()->digitButton(d - '0'));
        tapNode(gate()->okButton());
    }
    int passes = 0;
};

TEST_F(ParentalGate, HoldingThenTypingTheAnswerPassesItOnce) {
    open();
    ASSERT_NE(gate(), nullptr);
    holdFor(ParentalGateLayer::kHoldSeconds - 0.3);
    EXPECT_EQ(gate()->step(), ParentalGateLayer::Step::Hold) << "let go too soon";
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    ASSERT_EQ(gate()->step(), ParentalGateLayer::Step::Answer);
    EXPECT_NE(findByText(g_gateQuestion(gate()->task())), nullptr) << "the task is asked in words";
    type(std::to_string(gate()->task().answer()));
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(passes, 1);
}

TEST_F(ParentalGate, TwoWrongAnswersCloseItAndItRestsForAMinute) {
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    GateTask first = gate()->task();
    type(std::to_string(first.answer() + 1));
    ASSERT_NE(gate(), nullptr);
    EXPECT_FALSE(gate()->task() == first) << "the second try asks another task";
    type(std::to_string(gate()->task().answer() + 1));
    EXPECT_EQ(gate(), nullptr);

    open();
    EXPECT_EQ(gate()->step(), ParentalGateLayer::Step::Resting);
    EXPECT_EQ(gate()->holdButton()->isVisible(), false);
    tapNode(gate()->closeButton());
    advance(ParentalGateLayer::kRestSeconds);
    open();
    EXPECT_EQ(gate()->step(), ParentalGateLayer::Step::Hold);
    EXPECT_EQ(passes, 0);
}

// A wrong answer counts until the rest: the cross, then opening the gate again, leaves
// one try, and the rest outlasts a restart of the game. After the rest the full tries
// are back.
TEST_F(ParentalGate, ClosingItOrRestartingGivesNoFreshTries) {
    auto wrongAnswer = [this] { type(std::to_string(gate()->task().answer() + 1)); };
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    wrongAnswer();
    tapNode(gate()->closeButton());
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    wrongAnswer();
    EXPECT_EQ(gate(), nullptr) << "the second wrong answer in a row closes it";

    relaunch(1234 + 30);  // half a minute later
    advance(1.0);
    open();
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(gate()->step(), ParentalGateLayer::Step::Resting) << "a restart ended the rest";
    tapNode(gate()->closeButton());

    advance(ParentalGateLayer::kRestSeconds);
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    wrongAnswer();
    ASSERT_NE(gate(), nullptr) << "after the rest a wrong answer leaves a second try";
    EXPECT_EQ(gate()->step(), ParentalGateLayer::Step::Answer);
    type(std::to_string(gate()->task().answer()));
    EXPECT_EQ(passes, 1);

    // Passing forgets the wrong answer before it.
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    wrongAnswer();
    EXPECT_NE(gate(), nullptr);
}

// A clock set back (by hand, or a device without a clock battery) must not keep the gate
// shut for longer than a rest.
TEST_F(ParentalGate, ARestThatWouldEndFarAwayIsOver) {
    const long tomorrow = 1234 + 86400;
    relaunch(tomorrow);
    advance(1.0);
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    for (int i = 0; i < ParentalGateLayer::kTriesPerOpening; ++i) type(std::to_string(gate()->task().answer() + 1));
    relaunch(tomorrow - 3600);  // the clock an hour earlier
    advance(1.0);
    open();
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(gate()->step(), ParentalGateLayer::Step::Hold);
}

TEST_F(ParentalGate, ClosingItRunsNothing) {
    open();
    holdFor(ParentalGateLayer::kHoldSeconds + 0.1);
    tapNode(gate()->closeButton());
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(passes, 0);
}

TEST(GateTasks, NeverTheSameTaskTwiceInARowAndEveryTaskAsOftenAsTheOthers) {
    const std::vector<GateTask>& tasks = g_gateTasks();
    std::map<int, int> asked;
    srand48(7);
    GateTask last;
    const int draws = 400 * static_cast<int>(tasks.size());
    for (int i = 0; i < draws; ++i) {
        GateTask next = g_nextGateTask(last);
        ASSERT_FALSE(next == last);
        ASSERT_NE(std::find(tasks.begin(), tasks.end(), next), tasks.end());
        ++asked[next.answer()];
        last = next;
    }
    ASSERT_EQ(asked.size(), tasks.size());
    for (const auto& [answer, count] : asked) EXPECT_NEAR(count, 400, 80) << answer;
}

// Each task has an answer of its own, spread widely, and the factors are words the
// dictionary has.
TEST(GateTasks, AnswersAreDistinctAndWidelySpread) {
    const std::vector<GateTask>& tasks = g_gateTasks();
    std::set<int> answers;
    for (const GateTask& t : tasks) {
        EXPECT_GE(t.small, kGateSmallFactorMin);
        EXPECT_LT(t.small, t.large);
        EXPECT_GE(t.large, kGateLargeFactorMin);
        EXPECT_LE(t.large, kGateLargeFactorMax);
        answers.insert(t.answer());
    }
    EXPECT_EQ(answers.size(), tasks.size());
    EXPECT_EQ(tasks.size(), 75u);
    EXPECT_EQ(*answers.begin(), 33);
    EXPECT_EQ(*answers.rbegin(), 228);
}

// The odds of a blind guess as GateTask.h states them, computed from the tasks and the
// way they are drawn: for every task asked before the round and every number a child
// might type each time, the chance that one of the round's two tries is right.
TEST(GateTasks, TheBestBlindGuessPassesARoundAboutOnceIn37) {
    const std::vector<GateTask>& tasks = g_gateTasks();
    const double n = static_cast<double>(tasks.size());
    std::vector<GateTask> before = tasks;
    before.push_back(GateTask{});  // the first gate of a run follows no task
    double best = 0;
    for (const GateTask& previous : before) {
        for (int guess = 0; guess <= 999; ++guess) {
            double pass = 0;
            const double firstChoices = previous.small ? n - 1 : n;
            for (const GateTask& first : tasks) {
                if (first == previous) continue;
                if (first.answer() == guess) {
                    pass += 1 / firstChoices;
                    continue;
                }
                int right = 0;  // the second try asks any task but the first
                for (const GateTask& second : tasks) right += !(second == first) && second.answer() == guess;
                pass += (1 / firstChoices) * (right / (n - 1));
            }
            best = std::max(best, pass);
        }
    }
    EXPECT_NEAR(best, 147.0 / 5476, 1e-12) << "the figure GateTask.h states";
    EXPECT_LT(best, 1.0 / 37);
}

// A child mashing the screen for two hours of play time: taps and presses of any length
// anywhere, the gate opened again whenever it closes. The run reaches the number pad
// (holds long enough happen) and types many answers, yet never passes.
TEST_F(ParentalGate, AChildTappingAtRandomNeverPassesIt) {
    srand48(20261224);
    int padShown = 0, answersTyped = 0;
    open();
    for (int touch = 0; touch < 12000; ++touch) {
        if (!gate()) open();
        ParentalGateLayer* g = gate();
        ASSERT_NE(g, nullptr);
        bool wasAnswering = g->step() == ParentalGateLayer::Step::Answer;
        std::string entry = g->entry();
        // Half the touches land where the gate's buttons are (children tap what they see).
        float x = drand48() < 0.5 ? 100 + drand48() * 520 : drand48() * 720;
        float y = drand48() < 0.5 ? 100 + drand48() * 900 : drand48() * 1280;
        touchDown(x, y);
        advance(drand48() < 0.8 ? 0.05 + drand48() * 0.3 : drand48() * 3.0);
        touchUp(x, y);
        advance(0.05 + drand48() * 0.5);
        ParentalGateLayer* after = gate();
        if (after && after->step() == ParentalGateLayer::Step::Answer && !wasAnswering) ++padShown;
        if (wasAnswering && !entry.empty() && (!after || after->entry().empty())) ++answersTyped;
        ASSERT_EQ(passes, 0) << "passed by chance at touch " << touch;
    }
    EXPECT_GT(padShown, 20);
    EXPECT_GT(answersTyped, 20);
}

}  // namespace
