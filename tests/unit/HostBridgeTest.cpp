// The host bridge where no Java VM is attached (the desktop): calls are logged and
// skipped, and the game goes on exactly as when the host receives them.
#include <gtest/gtest.h>

#include <vector>

#include "app/AppDelegate.h"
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

TEST(HostBridgeWithoutVm, ARatingThatReachedNoHostEarnsNoPoints) {
    // The market page never opened, so the 50 points are not earned, and nothing is saved.
    test::TempDir dir;
    eng::Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(dir.file("settings.txt")));
    g_setDefaultUserData();
    g_userData.crosswordPoints = 50;
    for (int press = 0; press < 5; ++press) EXPECT_FALSE(g_rateApp());
    EXPECT_EQ(g_userData.crosswordPoints, 50);
    EXPECT_EQ(dir.read("settings.txt").find("kora_Score"), std::string::npos);
    eng::resetEngine();
}

TEST(HostBridgeWithoutVm, ARatingPressWithNoScreenForTheGateSendsNothing) {
    AppDelegate app;  // the screens' navigation, which finds no screen for the gate
    test::LogCapture log;
    std::vector<int> sent;
    auto previous = g_setHostMessageObserver([&](int code) { sent.push_back(code); });
    g_openRatingPage();
    g_setHostMessageObserver(previous);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"parental gate", "nothing passes"}));
}

TEST(HostBridge, HasNoOnlineParametersAndNoSharing) {
    test::LogCapture log;
    EXPECT_EQ(g_onlineParameter("paraGoodMark"), "");
    g_shareApp();
    EXPECT_TRUE(log.lines().empty()) << "neither makes a host call";
}

}  // namespace
