// The common ground of the tests that send host calls through a real Java VM: the VM
// attached for the test, the recording host class's codes cleared, and the settings in a
// fresh file of the test's own holding default user data.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "JavaVmEnvironment.h"
#include "app/AppDelegate.h"
#include "app/EngineReset.h"
#include "app/GameState.h"
#include "data/UserData.h"
#include "storage/Settings.h"
#include "support/TempDir.h"

namespace test {

class JniHostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(javaVM(), nullptr);
        eng::resetEngine();
        resetGameState();
        eng::host::attachJavaVM(javaVM());
        clearHostCodes();
        eng::Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(dir.file("settings.txt")));
        g_setDefaultUserData();
    }
    void TearDown() override {
        eng::host::attachJavaVM(nullptr);
        eng::resetEngine();
        resetGameState();
    }

    TempDir dir;
    AppDelegate app;  // hands the screens their navigation, as the program's does
};

}  // namespace test
