// Deleting a child takes its answers with it, even when the history cannot be written at
// that moment: its number goes to no new child until they are gone, so a new child's
// report and CSV never show another child's answers.
#include <gtest/gtest.h>

#include <sstream>

#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "storage/PersistentFiles.h"
#include "storage/Settings.h"
#include "support/HistoryConditions.h"
#include "support/TempDir.h"

namespace {

eng::Settings& store() { return eng::Settings::instance(); }

AnswerRecord answerOf(int profile, int i) {
    AnswerRecord a;
    a.profile = profile;
    a.at = 1798000000 + i;
    a.kind = "AddQuestion";
    a.given = "answer of child " + std::to_string(profile);
    return a;
}

int csvRows(const std::string& csv) {
    std::istringstream lines(csv);
    int rows = -1;  // the header
    for (std::string line; std::getline(lines, line);) ++rows;
    return rows;
}

class ProfileDeletion : public ::testing::Test {
protected:
    void SetUp() override {
        kept_ = eng::persistentFolder();
        eng::setPersistentFolder(dir_.path().string());
        store().clear();
        g_readProfiles();
    }
    void TearDown() override {
        g_closeAnswerHistory();
        eng::setPersistentFolder(kept_);
        store().clear();
        g_readProfiles();
    }
    // Quits and starts again: the history is opened anew and the profiles read back.
    void restart() {
        g_closeAnswerHistory();
        g_readProfiles();
    }
    std::string historyPath() const { return dir_.file("history.db"); }

    test::TempDir dir_;
    std::string kept_;
};

}  // namespace

TEST_F(ProfileDeletion, ADeletionWhileTheHistoryIsLockedNeverShowsItsAnswersToTheNextChild) {
    std::optional<int> mia = g_addProfile("Mia", 1);
    ASSERT_EQ(mia, 2);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(g_answerHistory().record(answerOf(2, i)));
    std::optional<int> ben;
    {
        test::HeldLock otherProgram(historyPath());
        ASSERT_TRUE(otherProgram.held());
        EXPECT_TRUE(g_deleteProfile(2));
        ben = g_addProfile("Ben", 2);
        ASSERT_TRUE(ben);
        EXPECT_NE(*ben, 2) << "the number of a child whose answers are still stored is not reused";
        EXPECT_EQ(g_answerHistory().answerCount(*ben), 0);
        EXPECT_EQ(csvRows(g_answerHistory().exportCsv(*ben)), 0);
    }
    g_answerHistory().flush();  // the lock is gone: the next write takes the deletion along
    EXPECT_EQ(test::answersInFile(historyPath(), 2), 0);

    restart();
    EXPECT_EQ(g_addProfile("Cai", 3), 2) << "once the answers are gone the number is free again";
    EXPECT_EQ(g_answerHistory().answerCount(2), 0);
}

TEST_F(ProfileDeletion, ADeletionTheHistoryCouldNotTakeIsFinishedAtTheNextStart) {
    ASSERT_EQ(g_addProfile("Mia", 1), 2);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(g_answerHistory().record(answerOf(2, i)));
    {
        test::HeldLock otherProgram(historyPath());
        EXPECT_TRUE(g_deleteProfile(2));
        g_closeAnswerHistory();  // the program ends while the file is still held
    }
    EXPECT_EQ(test::answersInFile(historyPath(), 2), 3);
    restart();
    EXPECT_EQ(test::answersInFile(historyPath(), 2), 0) << "the start forgets what the deletion could not";
}

TEST_F(ProfileDeletion, AnswersLeftUnderAFreeNumberAreForgottenBeforeItGoesToANewChild) {
    // As a version that forgot only the progress of a deleted child left the history.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(g_answerHistory().record(answerOf(3, i)));
    ASSERT_EQ(g_addProfile("Mia", 1), 2);
    ASSERT_EQ(g_addProfile("Ben", 2), 3);
    EXPECT_EQ(g_answerHistory().answerCount(3), 0);
    EXPECT_EQ(test::answersInFile(historyPath(), 3), 0);
}
