// The host bridge against a real Java VM and a host class that records what it receives.
#include <gtest/gtest.h>

#include <climits>

#include "JniHostFixture.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "host/HostCall.h"
#include "storage/Settings.h"
#include "support/LogCapture.h"

namespace {

class HostBridgeOverJni : public test::JniHostFixture {
protected:
    bool javaExceptionPending() { return test::javaEnv()->ExceptionCheck(); }
};

TEST_F(HostBridgeOverJni, TwoRatingsSendCodeTwoTwiceAndStoreAHundredPoints) {
    const int before = g_userData.crosswordPoints;
    EXPECT_TRUE(g_rateApp());
    EXPECT_TRUE(g_rateApp());
    EXPECT_EQ(test::hostCodesReceived(), (std::vector<int>{2, 2}));
    EXPECT_EQ(g_userData.crosswordPoints, before + 100);

    auto stored = eng::Settings::parse(dir.read("settings.txt"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("kora_Score").number, before + 100);
    EXPECT_EQ(stored->at("Torvi_Data_Existed_kora").number, 1);
}

TEST_F(HostBridgeOverJni, RatingPointsStopAtTheLargestTotalTheStoreKeeps) {
    // Instead of wrapping to a negative number, which the next start would read as 0.
    for (auto [before, after] : {std::pair{INT_MAX - 10, INT_MAX}, {INT_MAX, INT_MAX}}) {
        g_userData.crosswordPoints = before;
        EXPECT_TRUE(g_rateApp());
        EXPECT_EQ(g_userData.crosswordPoints, after) << before;
        auto stored = eng::Settings::parse(dir.read("settings.txt"));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->at("kora_Score").number, after);
    }
}

TEST_F(HostBridgeOverJni, TheAdvertisementMessageReachesTheHost) {
    EXPECT_TRUE(g_sendHostMessage(kHostMessageShowAd));
    EXPECT_EQ(test::hostCodesReceived(), (std::vector<int>{0}));
}

TEST_F(HostBridgeOverJni, AMissingClassOrMethodSendsNothingAndLeavesTheVmUsable) {
    test::LogCapture log;
    EXPECT_FALSE(eng::host::callStaticVoidInt("com/brisko/tamu/missing", "SendMsg", "(I)V", 2));
    EXPECT_FALSE(javaExceptionPending());
    EXPECT_FALSE(eng::host::callStaticVoidInt("com/brisko/tamu/tamu", "SendMessage", "(I)V", 2));
    EXPECT_FALSE(javaExceptionPending());
    EXPECT_FALSE(eng::host::callStaticVoidInt("com/brisko/tamu/tamu", "SendMsg", "(J)V", 2));
    EXPECT_FALSE(javaExceptionPending());
    EXPECT_TRUE(test::hostCodesReceived().empty());
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"com/brisko/tamu/missing", "class not found"}));
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"SendMessage", "no static method"}));

    // The bridge goes on working afterwards.
    EXPECT_TRUE(g_sendHostMessage(kHostMessageRateApp));
    EXPECT_EQ(test::hostCodesReceived(), (std::vector<int>{2}));
}

TEST_F(HostBridgeOverJni, WithTheVmDetachedCallsAreLoggedAndSkipped) {
    eng::host::attachJavaVM(nullptr);
    test::LogCapture log;
    EXPECT_FALSE(g_sendHostMessage(kHostMessageRateApp));
    EXPECT_TRUE(log.said(eng::LogLevel::Info, {"host call com/brisko/tamu/tamu.SendMsg(2) skipped: no Java VM"}));
    EXPECT_TRUE(test::hostCodesReceived().empty());
}

}  // namespace
