// The host bridge where no Java VM is attached (the desktop): calls are logged and
// skipped, and the game goes on exactly as when the host receives them.
#include <gtest/gtest.h>

#include <climits>

#include "app/EngineReset.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "host/HostCall.h"
#include "storage/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

TEST(HostBridgeWithoutVm, LogsEveryCallAndSendsNothing) {
    test::LogCapture log;
    EXPECT_FALSE(eng::host::callStaticVoidInt("com/brisko/tamu/tamu", "SendMsg", "(I)V", 2));
    EXPECT_FALSE(g_sendHostMessage(0));
    EXPECT_TRUE(log.said(eng::LogLevel::Info, {"host call com/brisko/tamu/tamu.SendMsg(2) skipped: no Java VM"}));
    EXPECT_TRUE(log.said(eng::LogLevel::Info, {"host call com/brisko/tamu/tamu.SendMsg(0) skipped: no Java VM"}));
    EXPECT_EQ(log.count(eng::LogLevel::Info), 2);
}

TEST(HostBridgeWithoutVm, ARatingPressStillEarnsFiftyPointsStoredAtOnce) {
    // Near the largest total the points stop there instead of wrapping to a negative
    // number (which the next start would read as 0).
    for (auto [before, after] : {std::pair{50, 100}, {INT_MAX - 10, INT_MAX}, {INT_MAX, INT_MAX}}) {
        test::TempDir dir;
        eng::Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(dir.file("settings.txt")));
        g_setDefaultUserData();
        g_userData.koraScore = before;
        g_marketClick();
        EXPECT_EQ(g_userData.koraScore, after) << before;
        auto stored = eng::Settings::parse(dir.read("settings.txt"));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->at("kora_Score").number, after);
        eng::resetEngine();
    }
}

TEST(HostBridge, HasNoOnlineParametersAndNoSharing) {
    test::LogCapture log;
    EXPECT_EQ(g_getOnlinePara("paraGoodMark"), "");
    g_shareClick();
    EXPECT_TRUE(log.lines().empty()) << "neither makes a host call";
}

}  // namespace
