// The standards map: its codes are real K-2 codes, every kind of question the curriculum
// names has an entry, every skills chapter practises at least one standard, and the
// coverage table (printed here: ctest -R Standards -V) only gains with the skills.
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "data/UserData.h"
#include "quiz/Curriculum.h"
#include "quiz/Standards.h"

namespace {

TEST(Standards, TheK2ListHoldsSixtyNineDistinctCodes) {
    // The vector is checked for its length and a set built from it for the same length, so a
    // repeated code shrinks the set and fails even when the list still holds 69 entries.
    const auto& codes = g_commonCoreK2();
    EXPECT_EQ(codes.size(), 69u);
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 69u);
    EXPECT_EQ(codes.front(), "K.CC.1");
    EXPECT_EQ(codes.back(), "2.G.3");
}

TEST(Standards, EveryCodeInTheMapIsAK2Code) {
    const auto& list = g_commonCoreK2();
    std::set<std::string> known(list.begin(), list.end());
    for (const KindStandards& kind : g_kindStandards())
        for (const StandardLink& link : g_standardsOf(kind)) EXPECT_TRUE(known.count(link.code)) << kind.className << ": " << link.code;
}

TEST(Standards, EveryKindTheCurriculumNamesHasAnEntry) {
    for (int grade = 1; grade <= kGradeCount; ++grade)
        for (int chapter = 1; chapter <= g_chaptersInGrade(grade); ++chapter)
            for (const CurriculumRow& row : g_curriculumRows(grade, chapter)) {
                // Only a Constant argument supplies a fixed form number. A row of any other
                // argument kind is looked up under form 0.
                int form = row.kind == ArgumentKind::Constant ? row.value : 0;
                EXPECT_NE(g_findKindStandards(row.className, form), nullptr) << row.className << " form " << form;
            }
}

TEST(Standards, EverySkillsChapterPractisesAStandardAndHasAnEnglandYear) {
    for (int chapter = 1; chapter <= g_chaptersInGrade(kSkillsGrade); ++chapter) {
        EXPECT_FALSE(g_chapterStandards(kSkillsGrade, chapter).empty()) << "skills chapter " << chapter;
        for (const CurriculumRow& row : g_curriculumRows(kSkillsGrade, chapter)) {
            const KindStandards* kind = g_findKindStandards(row.className, row.value);
            // The assertion leaves the test on a null entry, because the next line reads through
            // the pointer.
            ASSERT_NE(kind, nullptr);
            // An empty text yields an empty substring, so a kind without a year fails the
            // comparison here instead of throwing.
            EXPECT_EQ(std::string(kind->england).substr(0, 1), "Y") << row.className;
        }
    }
}

TEST(Standards, ACodeMarkedWithATildeIsPractisedPartly) {
    // Codes in the text are parted by spaces, and the tilde belongs to the code right after it: it
    // must turn into Partly and be gone from the code itself.
    KindStandards kind{"X", -1, "1.OA.6 ~2.MD.8", ""};
    auto links = g_standardsOf(kind);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].code, "1.OA.6");
    EXPECT_EQ(links[0].practice, Practice::Fully);
    EXPECT_EQ(links[1].code, "2.MD.8");
    EXPECT_EQ(links[1].practice, Practice::Partly);
}

TEST(Standards, TheSkillsOnlyRaiseTheCoverage) {
    auto before = g_coverage({1, 2});
    auto after = g_coverage({1, 2, kSkillsGrade});
    ASSERT_EQ(before.size(), 69u);
    int gained = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        // Entries are paired by index, so both calls must list the codes in the same order, and
        // Practice must compare as a rising scale. The strict comparison below then counts the
        // codes that gained, and at least 21 are needed.
        EXPECT_GE(after[i].practice, before[i].practice) << before[i].code;
        if (after[i].practice > before[i].practice) ++gained;
    }
    EXPECT_GT(gained, 20);
    std::cout << g_coverageTable();
}

}  // namespace
