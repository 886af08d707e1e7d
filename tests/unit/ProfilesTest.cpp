// The children's profiles in the settings store: a file from before profiles is the first
// child's progress, each child keeps its own keys, and deleting one forgets only its own.
#include <gtest/gtest.h>

#include "data/Profiles.h"
#include "data/UserData.h"
#include "storage/PersistentFiles.h"
#include "storage/Settings.h"

namespace {

eng::Settings& store() { return eng::Settings::instance(); }

class Profiles : public ::testing::Test {
protected:
    // The store only: the answer history (which a deletion forgets) is kept in memory.
    void SetUp() override {
        folder_ = eng::persistentFolder();
        eng::setPersistentFolder("");
        store().clear();
    }
    void TearDown() override {
        store().clear();
        g_readProfiles();
        eng::setPersistentFolder(folder_);
    }
    std::string folder_;
    // A progress file written by the version without profiles, read into the store.
    void loadOldFormat(const std::string& valueLines, int count) {
        auto values = eng::Settings::parse("tamu-settings 1\n" + valueLines + "end " + std::to_string(count) + "\n");
        ASSERT_TRUE(values);
        for (const auto& [key, value] : *values) {
            if (value.isBool) store().setBool(key, value.number != 0);
            else store().setInt(key, value.number);
        }
    }
    void readProgress() {
        g_readProfiles();
        g_setDefaultUserData();
        g_readUserData();
        g_readCrosswordProgress();
    }
};

}  // namespace

TEST_F(Profiles, TodaysProgressFileIsTheFirstProfile) {
    loadOldFormat("b Torvi_Data_Existed 1\ni 1_1_BestScore 812\ni 1_1_StarNum 3\ni 1_EnableQuestionNum 2\n"
                  "i 1_StarNum 3\nb Torvi_Data_Existed_kora 1\ni kora_passNum 7\ni kora_Score 130\n",
                  8);
    readProgress();
    ASSERT_EQ(g_profiles().size(), 1u);
    EXPECT_EQ(g_currentProfile().id, 1);
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 812);
    EXPECT_EQ(g_userData.stages[0].openChapters, 2);
    EXPECT_EQ(g_userData.openCrosswordLevel, 7);
    EXPECT_EQ(g_userData.crosswordPoints, 130);
}

TEST_F(Profiles, ADamagedOldValueIsRepairedInTheFirstProfile) {
    loadOldFormat("b Torvi_Data_Existed 1\ni 1_1_StarNum 9\ni 1_EnableQuestionNum -4\n", 3);
    readProgress();
    EXPECT_EQ(g_userData.stages[0].chapters[0].starNum, 3);
    EXPECT_EQ(g_userData.stages[0].openChapters, 1);
}

TEST_F(Profiles, EachChildKeepsItsOwnProgressAndSwitches) {
    loadOldFormat("b Torvi_Data_Existed 1\ni 1_1_BestScore 500\ni 1_EnableQuestionNum 3\n", 3);
    readProgress();
    std::optional<int> mia = g_addProfile("  Mia  ", 3);
    ASSERT_EQ(mia, 2);
    EXPECT_EQ(g_profiles()[1].name, "Mia");

    ASSERT_TRUE(g_selectProfile(2));
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 0) << "a new child starts afresh";
    EXPECT_EQ(g_userData.stages[0].openChapters, 1);
    g_userData.stages[0].chapters[0].bestScore = 640;
    g_saveChapterProgress(1, 1);
    g_setProfileSwitches(2, ProfileSwitches{false, true, true});
    EXPECT_TRUE(g_calmMode());
    EXPECT_EQ(store().getInt("p2.1_1_BestScore", 0), 640);

    ASSERT_TRUE(g_selectProfile(1));
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 500);
    EXPECT_EQ(g_userData.stages[0].openChapters, 3);
    EXPECT_FALSE(g_calmMode());
    EXPECT_TRUE(g_profileSwitches(1).sound);
    EXPECT_FALSE(g_profileSwitches(2).sound);

    // Read again from what is stored, as at the next launch: the last child is current.
    g_selectProfile(2);
    readProgress();
    EXPECT_EQ(g_currentProfile().id, 2);
    EXPECT_EQ(g_currentProfile().avatar, 3);
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 640);
}

TEST_F(Profiles, AtMostSixAndTheLowestFreeNumberIsReused) {
    readProgress();
    for (int id = 2; id <= kMaxProfiles; ++id) EXPECT_EQ(g_addProfile("c" + std::to_string(id), 0), id);
    EXPECT_EQ(g_addProfile("seventh", 0), std::nullopt);
    EXPECT_TRUE(g_deleteProfile(3));
    EXPECT_EQ(g_addProfile("again", 1), 3);
}

TEST_F(Profiles, DeletingAChildForgetsOnlyItsOwnKeys) {
    loadOldFormat("b Torvi_Data_Existed 1\ni 1_1_BestScore 500\n", 2);
    readProgress();
    g_addProfile("Ben", 1);
    g_selectProfile(2);
    g_userData.stages[0].chapters[0].bestScore = 300;
    g_saveChapterProgress(1, 1);

    EXPECT_TRUE(g_deleteProfile(1));
    EXPECT_FALSE(store().has("1_1_BestScore"));
    EXPECT_EQ(store().getInt("p2.1_1_BestScore", 0), 300);
    ASSERT_EQ(g_profiles().size(), 1u);
    EXPECT_FALSE(g_deleteProfile(2)) << "the last child stays";

    readProgress();
    ASSERT_EQ(g_profiles().size(), 1u) << "a deleted first profile does not come back";
    EXPECT_EQ(g_currentProfile().id, 2);
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 300);
}

TEST_F(Profiles, NamesAreCleanedUp) {
    EXPECT_EQ(g_cleanProfileName("  Anna  "), "Anna");
    EXPECT_EQ(g_cleanProfileName("a\nb\tc"), "abc");
    EXPECT_EQ(g_cleanProfileName("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(g_cleanProfileName("Zoë"), "Zoë");
    EXPECT_EQ(g_cleanProfileName("小明小明小明小明小明小明小明小明小明"), "小明小明小明小明小明小明小明小明");
    EXPECT_EQ(g_cleanProfileName("bad\xC3"), "bad") << "a cut UTF-8 sequence is dropped";
}
