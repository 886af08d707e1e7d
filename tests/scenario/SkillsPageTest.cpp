// The skills page of a child's report: which skills of the skills section are mastered,
// practised or not started (the rule of parents/SkillStandings.h, checked on a table of
// first tries), the page drawn from a real answer history, and a tap on a skill starting a
// practice round of its kinds as that child. With TAMU_SKILLS_SHOTS set to a folder the
// page is written there in English, German and Chinese to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Clock.h"
#include "common/StringDictionary.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "parents/ReportLayer.h"
#include "parents/SkillStandings.h"
#include "parents/SkillsPageLayer.h"
#include "quiz/QuizScreen.h"
#include "support/GameFixture.h"
#include "ui/TextFit.h"

namespace {

std::vector<bool> tries(int right, int wrong) {
    std::vector<bool> out(size_t(right), true);
    out.insert(out.end(), size_t(wrong), false);
    return out;
}

TEST(SkillState, MasteredTakesTwentyFirstTriesWithSeventeenRight) {
    struct Case {
        std::vector<bool> newestFirst;
        SkillState state;
    };
    std::vector<bool> oldMistakes = tries(20, 0);
    oldMistakes.insert(oldMistakes.end(), 10, false);  // long ago: past the last twenty
    const Case cases[] = {
        {{}, SkillState::NotStarted},
        {{false}, SkillState::Practising},
        {tries(19, 0), SkillState::Practising},  // not twenty yet, however right
        {tries(17, 3), SkillState::Mastered},    // 85 %
        {tries(16, 4), SkillState::Practising},  // 80 %
        {oldMistakes, SkillState::Mastered},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_skillState(c.newestFirst), c.state) << c.newestFirst.size() << " first tries";
}

class SkillsPage : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        child_ = g_currentProfile().id;
    }

    // `right` and then `wrong` first tries (and a second, right try after each wrong one,
    // which must not count), the newest last.
    void answer(const std::string& kind, int chapter, int right, int wrong) {
        for (int i = 0; i < right + wrong; ++i) {
            AnswerRecord a;
            a.profile = child_;
            a.at = eng::currentTimeSeconds() - 1000 + ++clock_;
            a.grade = kSkillsGrade;
            a.chapter = chapter;
            a.kind = kind;
            a.given = "5";
            a.correct = i < right;
            a.firstTry = true;
            g_answerHistory().record(a);
            if (!a.correct) {
                a.correct = true;
                a.firstTry = false;
                a.at = eng::currentTimeSeconds() - 1000 + ++clock_;
                g_answerHistory().record(a);
            }
        }
    }

    const SkillStanding* skillOfChapter(const std::vector<SkillStanding>& skills, int chapter) {
        for (const SkillStanding& s : skills)
            if (s.chapter == chapter) return &s;
        return nullptr;
    }

    int child_ = 1;
    int clock_ = 0;
};

TEST_F(SkillsPage, EachSkillIsKnownFromItsKindsInItsChapterItsReviewsAndPractice) {
    answer("SkillCountQuestion", 1, 12, 0);
    answer("SkillCountQuestion", 6, 3, 0);   // the review asks counting on too
    answer("SkillCountQuestion", 0, 3, 0);   // a practice round
    answer("SkillCountQuestion", 17, 9, 9);  // counting within 1000: another skill's form
    answer("SkillCompareQuestion", 2, 10, 10);
    std::vector<SkillStanding> skills = g_skillStandings(g_answerHistory(), child_);
    ASSERT_EQ(skills.size(), 23u) << "the section's chapters but its four reviews";
    for (const SkillStanding& s : skills) {
        EXPECT_FALSE(s.title.empty()) << s.chapter;
        EXPECT_FALSE(s.kinds.empty()) << s.chapter;
    }
    const SkillStanding* counting = skillOfChapter(skills, 1);
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(counting->codes, (std::vector<std::string>{"K.CC.1", "K.CC.2"}));
    EXPECT_EQ(counting->englandYear, "Y1");
    EXPECT_EQ(counting->answered, 18);
    EXPECT_EQ(counting->state, SkillState::Practising) << "18 first tries: not yet twenty";
    answer("SkillCountQuestion", 1, 2, 0);
    skills = g_skillStandings(g_answerHistory(), child_);
    EXPECT_EQ(skillOfChapter(skills, 1)->state, SkillState::Mastered);
    EXPECT_EQ(skillOfChapter(skills, 2)->state, SkillState::Practising) << "10 of 20 right";
    EXPECT_EQ(skillOfChapter(skills, 2)->right, 10);
    EXPECT_EQ(skillOfChapter(skills, 3)->state, SkillState::NotStarted);
}

TEST_F(SkillsPage, ThePageShowsEverySkillFitsAndATapStartsItsPractice) {
    answer("SkillCountQuestion", 1, 20, 0);
    answer("SkillCompareQuestion", 2, 10, 4);
    const char* folder = std::getenv("TAMU_SKILLS_SHOTS");
    for (const char* language : {"en", "de", "zh"}) {
        g_loadLanguage(language);
        auto page = SkillsPageLayer::create(child_);
        ASSERT_NE(page, nullptr);
        runScene(page.get());
        advance(0.5);
        if (folder) shot(std::string(folder) + "/skills_page_" + language + ".png");
        for (const eng::TextOverflow& o : eng::findTextOverflows(scene()))
            ADD_FAILURE() << language << ": '" << o.label->string() << "' " << o.why;
        EXPECT_NE(findByText(g_getString("word_skill_mastered")), nullptr) << language;
        EXPECT_NE(findByText(g_getString("word_skill_practising")), nullptr) << language;
        page->table()->setContentOffset(page->table()->minContainerOffset());
        advance(0.2);
        for (const eng::TextOverflow& o : eng::findTextOverflows(scene()))
            ADD_FAILURE() << language << ", scrolled to the end: '" << o.label->string() << "' " << o.why;
        if (folder) shot(std::string(folder) + "/skills_page_" + language + "_end.png");
    }
    g_loadLanguage("en");
    auto report = ReportLayer::create(child_);
    runScene(report.get());
    advance(0.3);
    ASSERT_NE(findByTag(ReportLayer::kSkillsPageTag), nullptr) << "the report leads to the skills page";
    tapNode(findByTag(ReportLayer::kSkillsPageTag));
    advance(1.0);
    auto* page = dynamic_cast<SkillsPageLayer*>(findByClass("SkillsPageLayer"));
    ASSERT_NE(page, nullptr);
    eng::TableViewCell* compare = page->table()->cellAtIndex(1);
    ASSERT_NE(compare, nullptr);
    tapNode(compare);
    advance(2.0);
    auto* quiz = dynamic_cast<QuizScreen*>(findByClass("GameLayer"));
    ASSERT_NE(quiz, nullptr) << "a tap on a skill starts its practice round";
    EXPECT_EQ(quiz->practiceKinds, (std::vector<std::string>{"SkillCompareQuestion"}));
}

}  // namespace
