// No question twice in a chapter of the skills section: every chapter is played through
// for many seeds, each question made current as in play, and what a child sees of it (the
// texts on the plate, the pictures and how they are turned, and the right answer) must
// differ from every earlier question of the same kind in that chapter.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"
#include "support/GameFixture.h"
#include "support/QuestionBench.h"

namespace {

// 200 plays of each chapter; the sanitizer build, many times slower, plays 25 (the whole
// 200 stay one filter away in the plain build).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 25;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSeeds = 25;
#else
constexpr int kSeeds = 200;
#endif
#else
constexpr int kSeeds = 200;
#endif

// Every text and picture under a node, as a sorted list: where fruit lands on the grid
// does not make a new question, how many there are and what they are does.
void collect(const eng::Node* node, std::multiset<std::string>& seen) {
    if (auto* label = dynamic_cast<const eng::Label*>(node)) seen.insert("text " + label->string());
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
        // Where a pencil or a hop lies on its ruler or line is part of the question.
        const std::string& frame = sprite->frameName();
        const bool placed = frame.rfind("skill_pencil", 0) == 0 || frame.rfind("skill_hop", 0) == 0;
        char turned[48];
        std::snprintf(turned, sizeof turned, " @%.0f x%.0f", sprite->rotation(), placed ? sprite->position().x : 0.0f);
        seen.insert("picture " + frame + turned);
    }
    for (auto& child : node->children()) collect(child.get(), seen);
}

std::string whatTheChildSees(QuizScreen& screen, const Question& question) {
    std::multiset<std::string> seen;
    if (eng::Node* plate = screen.getChildByTag(kPictureContainerTag)) collect(plate, seen);
    std::string out = question.kind + " |";
    for (const std::string& s : seen) out += " " + s + ";";
    // The buttons, in no order: which numbers or shapes are offered tells two "which is
    // smaller?" boards apart.
    std::multiset<std::string> offered;
    for (auto& item : question.options) {
        std::multiset<std::string> onButton;
        collect(item.get(), onButton);
        std::string button = item->optionIndex == question.rightAnswerIndex ? "right:" : "button:";
        for (const std::string& s : onButton) button += " " + s;
        offered.insert(button);
    }
    for (const std::string& s : offered) out += " [" + s + "]";
    return out;
}

class SkillsNoRepeat : public test::GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SkillsNoRepeat, TheChapterNeverAsksTheSameQuestionTwice) {
    const int chapterNumber = GetParam();
    launch();
    g_holdSpeech(true);
    auto screen = QuizScreen::createForPreview(kSkillsGrade);
    runScene(screen.get());
    int playsWithARepeat = 0;
    std::string firstRepeat;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        srand48(seed);
        screen->chapter = std::make_unique<Chapter>(screen.get());
        Chapter& chapter = *screen->chapter;
        chapter.fillFromCurriculum(kSkillsGrade, chapterNumber);
        ASSERT_EQ(chapter.questions.size(), size_t(kQuestionsPerChapter));
        std::set<std::string> asked;
        bool repeated = false;
        for (size_t i = 0; i < chapter.questions.size(); ++i) {
            chapter.currentIndex = int(i);
            Question& question = *chapter.questions[i];
            question.showQuestion();
            const std::string seen = whatTheChildSees(*screen, question);
            if (!asked.insert(seen).second && !repeated) {
                repeated = true;
                ++playsWithARepeat;
                if (firstRepeat.empty()) firstRepeat = "seed " + std::to_string(seed) + ": " + seen;
            }
            screen->removeChildByTag(kPictureContainerTag);
            screen->removeChildByTag(kOptionContainerTag);
        }
    }
    screen->chapter.reset();
    g_holdSpeech(false);
    EXPECT_EQ(playsWithARepeat, 0) << "of " << kSeeds << " plays; the first: " << firstRepeat;
}

INSTANTIATE_TEST_SUITE_P(Chapters, SkillsNoRepeat, ::testing::Range(1, g_chaptersInGrade(kSkillsGrade) + 1),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

}  // namespace
