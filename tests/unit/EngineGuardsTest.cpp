// The engine refuses misuse at its public entries: each case logs why, changes nothing
// (the tree keeps its shape, the running scene stays), and in the test program - as in a
// debug build - aborts unless the test turned that off to look at the refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "actions/Action.h"
#include "app/EngineReset.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "support/LogCapture.h"
#include "support/MisuseStops.h"
#include "ui/ScrollView.h"

namespace {

using namespace eng;

// A small tree: root with children a and b; a has a child c.
struct Tree {
    Ptr<Node> root = Node::create(), a = Node::create(), b = Node::create(), c = Node::create();
    Tree() {
        root->addChild(a);
        root->addChild(b);
        a->addChild(c);
    }
    bool unchanged() const {
        return root->parent() == nullptr && a->parent() == root.get() && b->parent() == root.get() &&
               c->parent() == a.get() && root->children().size() == 2 && a->children().size() == 1 &&
               b->children().empty() && c->children().empty();
    }
};

struct MisuseCase {
    const char* what;
    std::function<void(Tree&)> misuse;
    const char* logged;  // words of the error line
};

class EngineGuards : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
};

TEST_F(EngineGuards, EachTreeMisuseIsLoggedAndRefused) {
    const MisuseCase cases[] = {
        {"a node added to itself", [](Tree& t) { t.a->addChild(t.a); }, "own child"},
        {"a parent added to its child", [](Tree& t) { t.a->addChild(t.root); }, "below itself"},
        {"a grandparent added to its grandchild", [](Tree& t) { t.c->addChild(t.root); }, "below itself"},
        {"no node added", [](Tree& t) { t.a->addChild(nullptr); }, "no node"},
        {"no node removed", [](Tree& t) { t.a->removeChild(nullptr); }, "no node"},
        {"a sibling removed as if a child", [](Tree& t) { t.a->removeChild(t.b); }, "not a child"},
        {"a grandchild removed as if a child", [](Tree& t) { t.root->removeChild(t.c); }, "not a child"},
        {"a stranger reordered", [](Tree& t) { t.b->reorderChild(t.c, 3); }, "not a child"},
        {"no action run", [](Tree& t) { EXPECT_EQ(t.a->runAction(nullptr), nullptr); }, "no action"},
        {"no function scheduled", [](Tree& t) { t.a->schedule("tick", nullptr, 1, 0, 0); }, "no function", },
    };
    for (const MisuseCase& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        test::MisuseStopsOff keepGoing;
        test::LogCapture log;
        c.misuse(tree);
        EXPECT_TRUE(log.said(LogLevel::Error, {"misuse in", c.logged}));
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(tree.unchanged());
        EXPECT_FALSE(tree.a->isScheduled("tick"));
    }
}

TEST_F(EngineGuards, TheDirectorRefusesNoSceneAndABadTime) {
    Director& d = Director::instance();
    auto scene = Scene::create();
    d.runWithScene(scene);
    d.step(0.1f);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"replaceScene", [&] { d.replaceScene(nullptr); }},
        {"runWithScene", [&] { d.runWithScene(nullptr); }},
        {"a transition of no time", [&] { d.replaceScene(Scene::create(), TransitionKind::Fade, NAN); }},
        {"step", [&] { d.step(-1); }},
        {"step", [&] { d.step(INFINITY); }},
    };
    for (const auto& [what, misuse] : cases) {
        SCOPED_TRACE(what);
        test::MisuseStopsOff keepGoing;
        test::LogCapture log;
        misuse();
        d.step(0.1f);
        EXPECT_TRUE(log.said(LogLevel::Error, {"misuse in"}));
        EXPECT_EQ(d.runningScene(), scene.get()) << "the scene stays";
        EXPECT_TRUE(std::isfinite(d.elapsedTime()));
    }
}

TEST_F(EngineGuards, ActionsAndScrollViewsRefuseAMissingPart) {
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"a sequence step", [] { return sequence({delayTime(1), nullptr}) == nullptr; }},
        {"a spawn part", [] { return spawn({nullptr}) == nullptr; }},
        {"repeat", [] { return repeat(nullptr, 2) == nullptr; }},
        {"repeatForever", [] { return repeatForever(nullptr) == nullptr; }},
        {"ease", [] { return easeExponentialOut(nullptr) == nullptr; }},
        {"a scroll view's container", [] {
             auto view = ScrollView::create(Size(100, 100), Node::create());
             Node* before = view->container();
             view->setContainer(nullptr);
             return view->container() == before;
         }},
    };
    for (const auto& [what, misuse] : cases) {
        SCOPED_TRACE(what);
        test::MisuseStopsOff keepGoing;
        test::LogCapture log;
        EXPECT_TRUE(misuse()) << "refused";
        EXPECT_TRUE(log.said(LogLevel::Error, {"misuse in", "no"}));
    }
}

// What passed silently before: each refusal names the node it was about, by class, tag and
// parent, and leaves the node as it was.
TEST_F(EngineGuards, TimePlaceAndOwnershipMisuseIsRefusedNamingTheNode) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> misuse;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"one action on two nodes",
         [](Tree& t) {
             auto move = moveBy(1, Vec2(10, 0));
             t.a->runAction(move);
             EXPECT_EQ(t.b->runAction(move), nullptr);
             EXPECT_EQ(t.b->numberOfRunningActions(), 0);
             EXPECT_EQ(t.a->numberOfRunningActions(), 1) << "the first keeps it";
         },
         {"already runs on Node (tag 7) in Node (tag 1)", "Node (tag 8) in Node (tag 1) needs one of its own"}},
        {"a move of no time", [](Tree& t) { EXPECT_EQ(moveBy(NAN, Vec2(1, 1)), nullptr); }, {"moveBy", "nan"}},
        {"a move by no distance", [](Tree& t) { EXPECT_EQ(moveBy(1, Vec2(NAN, 0)), nullptr); }, {"moveBy", "nan"}},
        {"a move to nowhere", [](Tree& t) { EXPECT_EQ(moveTo(1, Vec2(0, INFINITY)), nullptr); }, {"moveTo", "inf"}},
        {"a scale for ever", [](Tree& t) { EXPECT_EQ(scaleTo(INFINITY, 2), nullptr); }, {"scaleTo", "inf"}},
        {"a delay of no time", [](Tree& t) { EXPECT_EQ(delayTime(NAN), nullptr); }, {"delayTime"}},
        {"frames of no time", [](Tree& t) { EXPECT_EQ(animateFrames({"a.png"}, NAN), nullptr); }, {"animateFrames"}},
        {"a schedule every NaN seconds",
         [](Tree& t) { t.a->schedule("tick", [](float) {}, NAN, 0, 0); },
         {"schedule \"tick\" on Node (tag 7) in Node (tag 1)", "finite interval"}},
        {"a schedule after ever",
         [](Tree& t) { t.a->scheduleOnce("tick", [](float) {}, INFINITY); },
         {"scheduleOnce \"tick\" on Node (tag 7)", "finite delay"}},
        {"a position that is not a number",
         [](Tree& t) {
             t.a->setPosition(Vec2(3, 4));
             t.a->setPosition(Vec2(NAN, 1));
             EXPECT_EQ(t.a->position().x, 3);
         },
         {"Node (tag 7) in Node (tag 1) was given the position (nan"}},
        {"a moving node moved to another parent",
         [](Tree& t) {
             t.c->runAction(moveBy(1, Vec2(10, 0)));
             t.b->addChild(t.c);
             EXPECT_EQ(t.c->numberOfRunningActions(), 1) << "still moving where it was";
         },
         {"Node (tag 9) in Node (tag 7) still runs actions", "moving it to Node (tag 8) in Node (tag 1)"}},
        {"a scene added as a child",
         [](Tree& t) {
             auto scene = Scene::create();
             t.a->addChild(scene);
             EXPECT_EQ(scene->parent(), nullptr);
         },
         {"a Scene cannot be a child", "Scene (no tag) (no parent) was added to Node (tag 7) in Node (tag 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        tree.root->setTag(1);
        tree.a->setTag(7);
        tree.b->setTag(8);
        tree.c->setTag(9);
        test::MisuseStopsOff keepGoing;
        test::LogCapture log;
        c.misuse(tree);
        EXPECT_EQ(log.count(LogLevel::Error), 1);  // so every word below is of that one line
        EXPECT_TRUE(log.said(LogLevel::Error, {"misuse in"}));
        for (const std::string& word : c.logged) EXPECT_TRUE(log.said(LogLevel::Error, {word.c_str()})) << word;
        EXPECT_TRUE(tree.unchanged());
        EXPECT_FALSE(tree.a->isScheduled("tick"));
        resetEngine();  // the actions the case started
    }
}

TEST_F(EngineGuards, ProperUseSaysNothing) {
    Tree tree;
    test::LogCapture log;
    tree.b->addChild(tree.c);       // moving a node to another parent is fine
    tree.root->removeChild(tree.a);
    tree.root->removeAllChildren();
    tree.root->removeChildByTag(42);  // no such child: nothing to do
    auto move = moveBy(1, Vec2(5, 0));
    tree.a->runAction(move);
    tree.a->stopAllActions();
    tree.a->addChild(tree.c);           // no action of its own still running
    tree.c->runAction(move);            // an action may run again once it is free
    tree.c->stopAction(move.get());
    tree.root->addChild(tree.c);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(tree.c->parent(), tree.root.get());
}

TEST(EngineGuardsDeathTest, MisuseStopsTheTestProgramWithItsReason) {
    ASSERT_TRUE(misuseStops()) << "the test program runs with misuse stopping, as a debug build does";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto node = Node::create();
    EXPECT_DEATH(node->addChild(node), "misuse in addChild: a node cannot be its own child");
    EXPECT_DEATH(Director::instance().replaceScene(nullptr), "misuse in replaceScene");
}

}  // namespace
