// A test of what play saves, without a scene: the first child's progress at its defaults,
// a settings file of the test's own, and what that file holds after a flush.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/EngineReset.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "storage/Settings.h"
#include "support/TempDir.h"

namespace test {

class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(dir.file("settings.txt")));
        g_readProfiles();
        g_setDefaultUserData();
    }
    void TearDown() override { eng::resetEngine(); }

    bool onDisk() const { return dir.exists("settings.txt"); }
    // The number stored under `key` in the file, or -1.
    int stored(const std::string& key) const {
        auto values = eng::Settings::parse(dir.read("settings.txt"));
        return values && values->count(key) ? values->at(key).number : -1;
    }

    TempDir dir;
};

}  // namespace test
