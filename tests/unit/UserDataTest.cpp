// The progress record and its storage keys: defaults on a first launch, what a launch
// reads back, what a finished chapter writes, and the repair of damaged stored numbers.
#include <algorithm>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "app/EngineReset.h"
#include "common/StringDictionary.h"
#include "data/Profiles.h"
#include "data/SkillsChapterOrder.h"
#include "data/UserData.h"
#include "storage/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using eng::Settings;

class ProgressStore : public ::testing::Test {
protected:
    void SetUp() override { g_stringDictionary.clear(); }
    void TearDown() override {
        eng::resetEngine();
        g_stringDictionary.clear();
    }

    // A launch over a settings file holding `stored` (nothing at all when empty).
    void launch(const Settings::Values& stored = {}) {
        if (!stored.empty()) dir.write("settings.txt", Settings::serialize(stored));
        relaunch();
    }
    void relaunch() {
        Settings::instance().attach(std::make_unique<eng::FileSettingsStorage>(path));
        g_readProfiles();  // as a start does: the first child unless the file names another
        g_setDefaultUserData();
        g_readUserData();
        g_readCrosswordProgress();
    }
    // What the file on disk holds now.
    Settings::Values onDisk() {
        auto values = Settings::parse(dir.read("settings.txt"));
        EXPECT_TRUE(values.has_value());
        return values.value_or(Settings::Values{});
    }

    test::TempDir dir;
    std::string path = dir.file("settings.txt");
};

Settings::Value flag(bool b) { return {true, b ? 1 : 0}; }
Settings::Value number(int n) { return {false, n}; }

TEST_F(ProgressStore, FirstLaunchStartsWithChapterOneOpenAndFiftyPoints) {
    launch();
    ASSERT_EQ(g_userData.stages.size(), 3u);
    for (int g = 1; g <= kGradeCount; ++g) {
        const GradeProgress& stage = g_userData.stages[size_t(g - 1)];
        ASSERT_EQ(stage.chapters.size(), 27u);
        EXPECT_EQ(stage.openChapters, 1);
        EXPECT_EQ(stage.starNum, 0);
        for (const ChapterProgress& chapter : stage.chapters) {
            EXPECT_EQ(chapter.bestScore, 0);
            EXPECT_EQ(chapter.starNum, 0);
            EXPECT_EQ(chapter.title, "");
        }
    }
    EXPECT_FALSE(g_userData.ratingAccepted);
    EXPECT_EQ(g_userData.openCrosswordLevel, 1);
    EXPECT_EQ(g_userData.crosswordPoints, 50);
}

TEST_F(ProgressStore, QuizNumbersAreReadOnlyWhenTheQuizWasSaved) {
    launch({{"1_1_StarNum", number(3)}, {"1_EnableQuestionNum", number(4)}});
    EXPECT_EQ(g_userData.stages[0].chapters[0].starNum, 0);
    EXPECT_EQ(g_userData.stages[0].openChapters, 1);
}

TEST_F(ProgressStore, AGradeWithoutItsOpenCountHasOneOpenChapter) {
    launch({{"Torvi_Data_Existed", flag(true)},
            {"1_EnableQuestionNum", number(6)},
            {"1_StarNum", number(9)},
            {"2_3_StarNum", number(2)}});
    EXPECT_EQ(g_userData.stages[0].openChapters, 6);
    EXPECT_EQ(g_userData.stages[0].starNum, 9);
    EXPECT_EQ(g_userData.stages[1].openChapters, 1);
    EXPECT_EQ(g_userData.stages[1].chapters[2].starNum, 2);
}

TEST_F(ProgressStore, AFinishedChapterIsStoredUnderItsKeysAndReadBackOnTheNextLaunch) {
    launch();
    // What the result dialog does after chapter 5 of grade 1 with 2 stars and 512 points.
    GradeProgress& grade1 = g_userData.stages[0];
    grade1.openChapters = 6;
    for (int c = 0; c < 4; ++c) grade1.chapters[c].starNum = 3;
    grade1.chapters[4] = {512, 2, grade1.chapters[4].title};
    grade1.starNum = 14;
    g_saveChapterProgress(1, 5);
    Settings::instance().flush();

    Settings::Values stored = onDisk();
    EXPECT_EQ(stored["Torvi_Data_Existed"], flag(true));
    EXPECT_EQ(stored["1_5_StarNum"], number(2));
    EXPECT_EQ(stored["1_5_BestScore"], number(512));
    EXPECT_GE(stored["1_EnableQuestionNum"].number, 6);
    EXPECT_EQ(stored["1_StarNum"], number(14));
    EXPECT_EQ(stored.count("1_4_StarNum"), 0u) << "only the finished chapter is written";
    EXPECT_EQ(stored.count("2_EnableQuestionNum"), 0u);

    relaunch();
    EXPECT_EQ(g_userData.stages[0].chapters[4].bestScore, 512);
    EXPECT_EQ(g_userData.stages[0].chapters[4].starNum, 2);
    EXPECT_EQ(g_userData.stages[0].openChapters, 6);
    EXPECT_EQ(g_userData.stages[0].starNum, 14);
}

TEST_F(ProgressStore, SavingAChapterDoesNotFlush) {
    launch();
    g_userData.stages[1].chapters[0].bestScore = 300;
    g_saveChapterProgress(2, 1);
    EXPECT_FALSE(dir.exists("settings.txt"));
}

TEST_F(ProgressStore, ACrosswordSaveWithoutItsScoreReadsZeroPoints) {
    launch({{"Torvi_Data_Existed_kora", flag(true)}, {"kora_passNum", number(12)}});
    EXPECT_EQ(g_userData.openCrosswordLevel, 12);
    EXPECT_EQ(g_userData.crosswordPoints, 0);
}

TEST_F(ProgressStore, CrosswordProgressAndTheRatingFlagAreFlushedAtOnce) {
    launch();
    g_userData.openCrosswordLevel = 9;
    g_userData.crosswordPoints = 230;
    g_saveCrosswordProgress();
    Settings::Values stored = onDisk();
    EXPECT_EQ(stored["Torvi_Data_Existed_kora"], flag(true));
    EXPECT_EQ(stored["kora_passNum"], number(9));
    EXPECT_EQ(stored["kora_Score"], number(230));

    g_userData.ratingAccepted = true;
    g_saveGoodMarkFlag();
    EXPECT_EQ(onDisk()["GoodMark_Flag"], flag(true));

    relaunch();
    EXPECT_EQ(g_userData.openCrosswordLevel, 9);
    EXPECT_EQ(g_userData.crosswordPoints, 230);
    EXPECT_TRUE(g_userData.ratingAccepted);
}

TEST_F(ProgressStore, TitlesComeFromTheDictionaryAndAMissingOneStaysEmpty) {
    g_stringDictionary["question_title_1_1"] = "Count the apples";
    g_stringDictionary["question_title_2_27"] = "Big review";
    launch();
    EXPECT_EQ(g_userData.stages[0].chapters[0].title, "Count the apples");
    EXPECT_EQ(g_userData.stages[1].chapters[26].title, "Big review");
    EXPECT_EQ(g_userData.stages[0].chapters[2].title, "");
}

TEST_F(ProgressStore, OneNumberTooLargeForTheFileKeepsAllOtherProgress) {
    Settings::Values stored{{"Torvi_Data_Existed", flag(true)},     {"1_5_BestScore", number(512)},
                            {"1_5_StarNum", number(2)},             {"1_EnableQuestionNum", number(6)},
                            {"Torvi_Data_Existed_kora", flag(true)}, {"kora_passNum", number(9)},
                            {"kora_Score", number(230)}};
    std::string text = Settings::serialize(stored);
    text.replace(text.find("i kora_Score 230"), 16, "i kora_Score 99999999999");
    dir.write("settings.txt", text);
    test::LogCapture log;
    relaunch();
    EXPECT_EQ(g_userData.stages[0].chapters[4].bestScore, 512);
    EXPECT_EQ(g_userData.stages[0].chapters[4].starNum, 2);
    EXPECT_EQ(g_userData.stages[0].openChapters, 6);
    EXPECT_EQ(g_userData.openCrosswordLevel, 9);
    EXPECT_EQ(g_userData.crosswordPoints, INT_MAX) << "read as the largest number it can hold";
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"kora_Score 99999999999", "out of range"}));
    EXPECT_FALSE(dir.exists("settings.txt.damaged"));
}

// A damaged or hand-edited file: each stored number outside what the screens can show is
// brought into range, and the repair is logged with the key and both values.
struct RepairCase {
    const char* key;
    bool kora;  // stored by the crossword rather than the quiz
    int stored;
    int repaired;
    int (*field)();
};

int chapterStars() { return g_userData.stages[0].chapters[4].starNum; }
int chapterBest() { return g_userData.stages[1].chapters[26].bestScore; }
int openChapters() { return g_userData.stages[0].openChapters; }
int gradeStars() { return g_userData.stages[1].starNum; }
int skillsOpenChapters() { return g_userData.stages[2].openChapters; }
int skillsStars() { return g_userData.stages[2].chapters[22].starNum; }
int koraLevel() { return g_userData.openCrosswordLevel; }
int koraPoints() { return g_userData.crosswordPoints; }

class DamagedProgress : public ProgressStore, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(DamagedProgress, IsRepairedIntoItsRangeAndLogged) {
    const RepairCase& c = GetParam();
    test::LogCapture log;
    launch({{c.kora ? "Torvi_Data_Existed_kora" : "Torvi_Data_Existed", flag(true)},
            {"3_ChapterOrder", number(2)},
            {c.key, number(c.stored)}});
    EXPECT_EQ(c.field(), c.repaired);
    if (c.stored != c.repaired) {
        EXPECT_TRUE(log.said(eng::LogLevel::Warning, {c.key, std::to_string(c.stored).c_str(),
                                                      std::to_string(c.repaired).c_str(), "repaired"}));
    } else {
        EXPECT_EQ(log.count(eng::LogLevel::Warning), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProgress,
    ::testing::Values(RepairCase{"1_5_StarNum", false, 7, 3, chapterStars},
                      RepairCase{"1_5_StarNum", false, -1, 0, chapterStars},
                      RepairCase{"1_5_StarNum", false, 3, 3, chapterStars},
                      RepairCase{"2_27_BestScore", false, -40, 0, chapterBest},
                      RepairCase{"2_27_BestScore", false, 1000000, 1000000, chapterBest},
                      RepairCase{"1_EnableQuestionNum", false, 0, 1, openChapters},
                      RepairCase{"1_EnableQuestionNum", false, -3, 1, openChapters},
                      RepairCase{"1_EnableQuestionNum", false, 40, 27, openChapters},
                      RepairCase{"1_EnableQuestionNum", false, 27, 27, openChapters},
                      RepairCase{"2_StarNum", false, 90, 81, gradeStars},
                      RepairCase{"2_StarNum", false, -5, 0, gradeStars},
                      RepairCase{"3_EnableQuestionNum", false, 40, 27, skillsOpenChapters},
                      RepairCase{"3_EnableQuestionNum", false, 27, 27, skillsOpenChapters},
                      RepairCase{"3_23_StarNum", false, 2, 2, skillsStars},
                      RepairCase{"kora_passNum", true, -3, 1, koraLevel},
                      RepairCase{"kora_passNum", true, 500, 201, koraLevel},
                      RepairCase{"kora_passNum", true, 201, 201, koraLevel},
                      RepairCase{"kora_Score", true, -10, 0, koraPoints}),
    [](const auto& info) {
        return std::string(info.param.key) + "_" + (info.param.stored < 0 ? "minus" + std::to_string(-info.param.stored)
                                                    : std::to_string(info.param.stored));
    });

// The skills section's chapters were reordered: progress stored under the first order's
// numbers follows each chapter to its new number, once, and every open chapter stays open.
TEST_F(ProgressStore, SkillsProgressFollowsItsChapterToItsNewNumberOnce) {
    launch({{"Torvi_Data_Existed", flag(true)},
            {"3_7_StarNum", number(3)},   // odd and even
            {"3_7_BestScore", number(870)},
            {"3_9_StarNum", number(2)},   // counting coins
            {"3_9_CalmStarNum", number(1)},
            {"3_5_StarNum", number(1)},   // tens and ones
            {"3_EnableQuestionNum", number(10)},
            {"3_StarNum", number(6)}});
    const GradeProgress& skills = g_userData.stages[kSkillsGrade - 1];
    auto stars = [&](int chapter) { return skills.chapters[size_t(chapter - 1)].starNum; };
    EXPECT_EQ(stars(20), 3);
    EXPECT_EQ(skills.chapters[19].bestScore, 870);
    EXPECT_EQ(stars(23), 2);
    EXPECT_EQ(skills.chapters[22].calmStars, 1);
    EXPECT_EQ(stars(7), 1);
    EXPECT_EQ(stars(5), 0) << "old chapter 11 had no stars; chapter 5 has none";
    EXPECT_EQ(stars(9), 0) << "old chapter 10 had none";
    EXPECT_EQ(skills.starNum, 6);
    EXPECT_EQ(skills.openChapters, 23) << "old chapter 9, open before, is chapter 23";

    // Written back, read again: nothing moves a second time.
    Settings::instance().flush();
    relaunch();
    EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].chapters[19].starNum, 3);
    EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].chapters[22].starNum, 2);
    EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].chapters[6].starNum, 1);
    EXPECT_EQ(onDisk().at("3_ChapterOrder"), number(kSkillsChapterOrder));
}

TEST_F(ProgressStore, SkillsProgressSavedInTodaysOrderStaysWhereItIs) {
    launch();
    g_userData.stages[kSkillsGrade - 1].chapters[6].starNum = 2;
    g_userData.stages[kSkillsGrade - 1].openChapters = 8;
    g_saveChapterProgress(kSkillsGrade, 7);
    Settings::instance().flush();
    relaunch();
    EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].chapters[6].starNum, 2);
    EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].openChapters, 8);
}

TEST(SkillsChapterOrder, IsAReorderingOfTheSameChapters) {
    std::vector<int> today;
    for (int old = 1; old <= kChaptersPerGrade; ++old) today.push_back(g_skillsChapterToday(old));
    std::sort(today.begin(), today.end());
    for (int c = 1; c <= kChaptersPerGrade; ++c) EXPECT_EQ(today[size_t(c - 1)], c);
    for (int review : {6, 12, 18, 24}) EXPECT_EQ(g_skillsChapterToday(review), review) << "reviews stay where they are";
    EXPECT_EQ(g_skillsChapterToday(0), 0);
    EXPECT_EQ(g_skillsChapterToday(28), 0);
}

}  // namespace
