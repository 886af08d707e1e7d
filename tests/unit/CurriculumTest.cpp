// The curriculum: every chapter holds ten questions, in its order, with the arguments
// drawn as the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "data/UserData.h"
#include "support/QuizTestSupport.h"

namespace {

// Replaces the classes of the whole curriculum by recording stand-ins while it lives.
class RecordedCurriculum {
public:
    struct Made {
        std::string className;
        int argument;
    };
    RecordedCurriculum() {
        for (int g = 1; g <= kGradeCount; ++g)
            for (int c = 1; c <= g_chaptersInGrade(g); ++c)
                for (const CurriculumRow& row : g_curriculumRows(g, c)) {
                    std::string name = row.className;
                    if (saved_.count(name)) continue;
                    saved_[name] = findQuestionFactory(name);
                    registerQuestionClass(name, [this, name](Chapter* ch, int arg) {
                        made.push_back({name, arg});
                        return std::make_unique<test::SumTestQuestion>(ch, arg);
                    });
                }
    }
    ~RecordedCurriculum() {
        for (auto& [name, factory] : saved_) {
            if (factory) registerQuestionClass(name, factory);
            else unregisterQuestionClass(name);
        }
    }
    std::vector<Made> build(int grade, int chapter) {
        made.clear();
        Chapter ch(nullptr);
        ch.fillFromCurriculum(grade, chapter);
        EXPECT_EQ(ch.currentIndex, 0);
        EXPECT_EQ(ch.questions.size(), made.size());
        return made;
    }
    std::vector<int> arguments(int grade, int chapter) {
        std::vector<int> out;
        for (auto& m : build(grade, chapter)) out.push_back(m.argument);
        return out;
    }
    std::vector<Made> made;

private:
    std::map<std::string, QuestionFactory> saved_;
};

TEST(Curriculum, EveryChapterOfEveryGradeHoldsTenQuestions) {
    RecordedCurriculum curriculum;
    for (long seed : {1L, 2L, 99L}) {
        srand48(seed);
        for (int g = 1; g <= kGradeCount; ++g)
            for (int c = 1; c <= g_chaptersInGrade(g); ++c) {
                EXPECT_EQ(curriculum.build(g, c).size(), 10u) << "grade " << g << " chapter " << c;
                EXPECT_TRUE(g_chapterIsPlayable(g, c));
            }
    }
}

TEST(Curriculum, DistinctDrawsNeverRepeatAndStayInRange) {
    RecordedCurriculum curriculum;
    struct Case {
        int grade, chapter, low, high;
    } cases[] = {{1, 3, 1, 10}, {1, 15, 1, 12}, {2, 11, 5, 54}, {2, 22, 12, 21}, {2, 27, 0, 11}, {1, 27, 0, 19}};
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        for (const Case& c : cases) {
            std::vector<int> args = curriculum.arguments(c.grade, c.chapter);
            std::set<int> distinct(args.begin(), args.end());
            EXPECT_EQ(distinct.size(), 10u) << "grade " << c.grade << " chapter " << c.chapter;
            EXPECT_GE(*distinct.begin(), c.low);
            EXPECT_LE(*distinct.rbegin(), c.high);
        }
        EXPECT_EQ(curriculum.arguments(1, 3).size(), 10u);
    }
}

TEST(Curriculum, ReviewChaptersTakeTwoOfEachChapterBeforeThemInOrder) {
    RecordedCurriculum curriculum;
    srand48(7);
    auto made = curriculum.build(1, 6);
    std::vector<std::string> names;
    for (auto& m : made) names.push_back(m.className);
    EXPECT_EQ(names, (std::vector<std::string>{"CountQuestion", "CountQuestion", "AddSubQuestion", "AddSubQuestion",
                                               "SelectQuestion", "SelectQuestion", "BigSmallNumQuestion",
                                               "BigSmallNumQuestion", "SequenceQuestion", "SequenceQuestion"}));
    EXPECT_EQ(made[6].argument, 1) << "isMax true comes first";
    EXPECT_EQ(made[7].argument, 0);
    EXPECT_NE(made[4].argument, made[5].argument) << "a review pair draws two different pictures";

    auto review12 = curriculum.build(1, 12);
    EXPECT_EQ(review12[4].argument, 0) << "CompareQuestion: the loop position";
    EXPECT_EQ(review12[5].argument, 1);
    for (long seed = 1; seed <= 30; ++seed) {
        srand48(seed);
        auto sweets = curriculum.build(2, 6);
        EXPECT_LT(sweets[0].argument, 10) << "the review draws the sweets from 0 ... 9";
        EXPECT_LT(sweets[1].argument, 10);
        EXPECT_NE(sweets[0].argument, sweets[1].argument);
    }
}

TEST(Curriculum, AGradeOrChapterOutsideTheTableGivesNothing) {
    RecordedCurriculum curriculum;
    for (auto [g, c] : {std::pair{4, 1}, {1, 0}, {1, 28}, {3, 28}, {0, 5}}) {
        EXPECT_TRUE(curriculum.build(g, c).empty());
        EXPECT_FALSE(g_chapterIsPlayable(g, c));
    }
}

TEST(Curriculum, AClassThatIsNotRegisteredMakesItsChapterUnplayable) {
    const std::string name = "WhatDayQuestion";
    QuestionFactory saved = findQuestionFactory(name);
    unregisterQuestionClass(name);
    EXPECT_FALSE(g_chapterIsPlayable(2, 11));
    EXPECT_FALSE(g_chapterIsPlayable(2, 12));
    EXPECT_EQ(g_missingQuestionClasses(2, 11), std::vector<std::string>{name});
    if (saved) registerQuestionClass(name, saved);
}

}  // namespace
