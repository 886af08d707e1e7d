// The quiz's requests to the host against a real Java VM and the recording host class:
// the advertisement pacing and the result dialog's rating button.
#include <gtest/gtest.h>

#include "JniHostFixture.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "resources/Assets.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "support/ParentalGateSteps.h"

namespace {

class QuizOverJni : public test::JniHostFixture {
protected:
    void TearDown() override {
        JniHostFixture::TearDown();
    }
};

TEST_F(QuizOverJni, TheAdvertisementIsAskedForOnTheSecondAndFourthCall) {
    QuizScreen::resetAdPacing();
    std::vector<std::vector<int>> afterEachCall;
    for (int call = 1; call <= 5; ++call) {
        QuizScreen::maybeShowAd();
        afterEachCall.push_back(test::hostCodesReceived());
    }
    using V = std::vector<int>;
    EXPECT_EQ(afterEachCall, (std::vector<V>{V{}, V{0}, V{0}, V{0, 0}, V{0, 0}}));
}

TEST_F(QuizOverJni, TheResultDialogsRatingButtonSendsCodeTwo) {
    // The sheets come from the source tree, beside the test's Java sources.
    eng::Assets::setRoot(std::string(TAMU_TEST_JAVA_DIR) + "/../../../assets");
    eng::SpriteFrameCache::instance().addSheet("resFinishDlg.plist");
    eng::SpriteFrameCache::instance().addSheet("res.plist");
    eng::Director& director = eng::Director::instance();
    auto scene = eng::Scene::create();
    auto dialog = QuizResultDialog::create(QuizSession::finishRun({1, 1, 0, 80, false}));
    scene->addChild(dialog, 666, 123456);
    director.runWithScene(scene);
    for (int i = 0; i < 30; ++i) director.step(1.0f / 60);  // the panel has arrived
    test::clearHostCodes();

    eng::Node* rate = nullptr;
    std::function<void(eng::Node*)> find = [&](eng::Node* n) {
        if (n->dumpFrame() == "dlgmark_btn1.png") rate = n;
        for (auto& c : n->children()) find(c.get());
    };
    find(dialog.get());
    ASSERT_NE(rate, nullptr);
    eng::Size s = rate->contentSize();
    eng::Vec2 centre = rate->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    director.touchBegan(0, centre);
    director.touchEnded(0, centre);
    EXPECT_TRUE(test::hostCodesReceived().empty()) << "the parental gate comes first";
    ASSERT_TRUE(test::passParentalGate());
    EXPECT_EQ(test::hostCodesReceived(), std::vector<int>{2});
}

}  // namespace
