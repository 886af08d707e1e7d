// The host bridge where no Java VM is attached (the desktop): calls are logged and
// skipped, and the game goes on exactly as when the host receives them.
#include <gtest/gtest.h>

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
    test::TempDir dir;
    eng::Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(dir.file("settings.txt")));
    g_setDefaultUserData();
    g_marketClick();
    EXPECT_EQ(g_userData.koraScore, 100);
    auto stored = eng::Settings::parse(dir.read("settings.txt"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("kora_Score").number, 100);
    eng::Settings::instance().detach();
    eng::Settings::instance().clear();
}

TEST(HostBridge, HasNoOnlineParametersAndNoSharing) {
    test::LogCapture log;
    EXPECT_EQ(g_getOnlinePara("paraGoodMark"), "");
    g_shareClick();
    EXPECT_TRUE(log.lines().empty()) << "neither makes a host call";
}

}  // namespace
