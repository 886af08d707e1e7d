// The rating prompt over a screen: it takes every touch, its buttons work as menu
// buttons do, and rating is remembered.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "host/HostBridge.h"
#include "common/ScreenCommon.h"
#include "menus/RatingPromptDialog.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/ParentalGateSteps.h"

namespace {

class RatingPrompt : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        screen_ = eng::Layer::create();
        auto item = eng::ImageMenuItem::create("up1.png", "up2.png", [this](eng::MenuItem*) { ++tapsBelow; });
        item->setPosition(100, 200);  // under the prompt, beside its buttons
        auto menu = eng::Menu::create();
        menu->addItem(item);
        screen_->addChild(menu);
        runScene(screen_);
        auto prompt = RatingPromptDialog::create();
        screen_->addChild(prompt, kDialogZOrder, kRatingPromptTag);
        advance(0.7);
        previous_ = g_setHostMessageObserver([this](int code) { sent.push_back(code); });
    }
    void TearDown() override {
        g_setHostMessageObserver(previous_);
        GameFixture::TearDown();
    }
    eng::Node* button(const char* picture) { return findByFrame(picture, screen_->getChildByTag(kRatingPromptTag)); }

    eng::Ptr<eng::Layer> screen_;
    int tapsBelow = 0;
    std::vector<int> sent;
    HostMessageObserver previous_;
};

TEST_F(RatingPrompt, TouchesOutsideItsButtonsReachNothing) {
    tap(360, 1000);
    tap(100, 200);
    tap(20, 20);
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_NE(screen_->getChildByTag(kRatingPromptTag), nullptr);
}

TEST_F(RatingPrompt, SlidingOffAButtonBeforeReleaseDoesNotPressIt) {
    eng::Vec2 c = centreOf(button("goodmark_cancel.png"));
    drag(c.x, c.y, c.x, 1000);
    EXPECT_NE(screen_->getChildByTag(kRatingPromptTag), nullptr);
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(RatingPrompt, CancelClosesItAndRateOpensTheMarketAndIsRemembered) {
    tapNode(button("goodmark_cancel.png"));
    EXPECT_EQ(screen_->getChildByTag(kRatingPromptTag), nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(g_userData.ratingAccepted);

    auto again = RatingPromptDialog::create();
    screen_->addChild(again, kDialogZOrder, kRatingPromptTag);
    advance(0.7);
    tapNode(button("goodmark_ok.png"));
    EXPECT_EQ(screen_->getChildByTag(kRatingPromptTag), nullptr);
    EXPECT_TRUE(sent.empty()) << "the parental gate stands before the market page";
    EXPECT_FALSE(g_userData.ratingAccepted);
    ASSERT_TRUE(test::passParentalGate());
    EXPECT_EQ(sent, std::vector<int>{kHostMessageRateApp});
    EXPECT_TRUE(g_userData.ratingAccepted);
    auto stored = eng::Settings::parse(dataDir().read("settings.txt"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("GoodMark_Flag").number, 1);
    EXPECT_EQ(tapsBelow, 0);
}

}  // namespace
