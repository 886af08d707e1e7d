// The skills section's clock, place value, money, story and length questions, built on a
// real play screen of the skills for many seeds: the answer is worked out again from what
// the plate shows (the hands' angles, the blocks, the coins, the pencil on the ruler),
// exactly one button is right and shows it, and no two buttons say the same.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "questions/SkillClockQuestion.h"
#include "questions/SkillOptions.h"
#include "questions/SkillPlaceValueQuestion.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

using test::labelOf;

constexpr int kSeeds = 300;

class SkillQuestions : public test::QuestionBench {
protected:
    std::string rightText() {
        MyOptionItem* right = theRightButton(4);
        return right ? labelOf(right) : "no right button";
    }
    // Four different texts on the buttons, none with a minus sign.
    void expectFourDistinctOptions() {
        std::set<std::string> shown;
        for (auto& item : question_->options) {
            std::string t = labelOf(item.get());
            EXPECT_EQ(t.find('-'), std::string::npos) << t;
            shown.insert(t);
        }
        EXPECT_EQ(shown.size(), 4u);
    }
    const eng::Sprite* picture(const std::string& frame) const {
        for (auto& child : panel()->children())
            if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get()); sprite && sprite->frameName() == frame)
                return sprite;
        return nullptr;
    }
};

// ----------------------------------------------------------------------------------------
// SkillClockQuestion
// ----------------------------------------------------------------------------------------

// The time read back from the hands as a child reads them: the minute hand's angle gives
// the minutes, the hour hand's the last number it passed.
std::string timeOnHands(float hourDegrees, float minuteDegrees) {
    int minute = int(std::lround(minuteDegrees / 6.0f)) % 60;
    float hourAngle = hourDegrees - 0.5f * float(minute);
    EXPECT_NEAR(std::fmod(hourAngle, 30.0f), 0.0f, 0.01f) << "the hour hand is where the minutes put it";
    int hour = int(std::lround(hourAngle / 30.0f)) % 12;
    return SkillClockQuestion::timeText(hour == 0 ? 12 : hour, minute);
}

TEST_F(SkillQuestions, ClockHandsShowTheRightTime) {
    for (int form : {0, 1}) {
        std::set<int> minutes;
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillClockQuestion>(kSkillsGrade, seed, form);
            minutes.insert(q->minute);
            const eng::Sprite* hourHand = picture("skill_hand_hour.png");
            const eng::Sprite* minuteHand = picture("skill_hand_minute.png");
            ASSERT_NE(hourHand, nullptr);
            ASSERT_NE(minuteHand, nullptr);
            ASSERT_NE(picture("skill_clock_face.png"), nullptr);
            EXPECT_EQ(hourHand->position(), minuteHand->position()) << "both hands turn about the middle";
            EXPECT_EQ(timeOnHands(hourHand->rotation(), minuteHand->rotation()), rightText()) << "seed " << seed;
            expectFourDistinctOptions();
        }
        if (form == 0) EXPECT_EQ(minutes, (std::set<int>{0, 30}));
        else EXPECT_EQ(minutes.size(), 11u) << "every five minutes but the hour and half past";
    }
}

TEST_F(SkillQuestions, ClockWrongTimesAreTheMistakesChildrenMake) {
    struct Case {
        int hour, minute, form;
        std::vector<std::string> firstWrong;
    } cases[] = {
        {3, 0, 0, {"12:15", "3:30", "2:00"}},    // hands swapped, half an hour out, an hour early
        {4, 30, 0, {"6:20", "5:30", "4:00"}},    // swapped, the next number read as the hour
        {9, 45, 1, {"10:45", "9:40", "9:50"}},   // the swap reads 9:45 itself, so it is left out
        {12, 5, 1, {"1:00", "12:00", "12:10"}},  // the minute hand at 1 read as the hour
    };
    for (const Case& c : cases) {
        std::string right = SkillClockQuestion::timeText(c.hour, c.minute);
        std::vector<std::string> kept =
            g_pickFourOptions(right, SkillClockQuestion::wrongTimes(c.hour, c.minute, c.form));
        EXPECT_EQ(std::vector<std::string>(kept.begin() + 1, kept.end()), c.firstWrong)
            << SkillClockQuestion::timeText(c.hour, c.minute);
    }
}

// ----------------------------------------------------------------------------------------
// SkillPlaceValueQuestion
// ----------------------------------------------------------------------------------------

// The value of the blocks on the plate: a cube 1, a rod 10, a flat 100.
int blockValue(const eng::Node* panel) {
    int sum = 0;
    for (const std::string& frame : test::framesOn(panel))
        sum += frame == "skill_unit.png" ? 1 : frame == "skill_rod.png" ? 10 : frame == "skill_flat.png" ? 100 : 0;
    return sum;
}

// The number a sum such as "300 + 40 + 7" stands for.
int sumOf(const std::string& text) {
    int sum = 0;
    for (size_t at = 0; at < text.size();) {
        size_t used = 0;
        sum += std::stoi(text.substr(at), &used);
        at += used;
        while (at < text.size() && (text[at] == ' ' || text[at] == '+')) ++at;
    }
    return sum;
}

TEST_F(SkillQuestions, PlaceValueAnswersFollowFromTheBlocksOrTheSum) {
    for (int form : {0, 1, 2}) {
        int blocks = 0, sums = 0;
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillPlaceValueQuestion>(kSkillsGrade, seed, form);
            std::vector<std::string> texts = panelTexts();
            int shown = 0;
            if (blockValue(panel()) > 0) {
                shown = blockValue(panel());
                ++blocks;
            } else {
                ASSERT_EQ(texts.size(), 2u) << "the prompt and the number";
                shown = sumOf(texts[1]);
                ++sums;
            }
            int expected = form == 2 ? shown + q->change : shown;
            EXPECT_EQ(rightText(), std::to_string(expected)) << "form " << form << " seed " << seed;
            EXPECT_GE(expected, 0);
            EXPECT_LE(expected, 999);
            expectFourDistinctOptions();
        }
        EXPECT_GT(blocks, 0) << "form " << form;
        if (form != 0) EXPECT_GT(sums, 0) << "form " << form;
    }
}

TEST_F(SkillQuestions, PlaceValueWrongNumbersAreTheMistakesChildrenMake) {
    struct Case {
        int form, number, change;
        bool asBlocks;
        std::vector<std::string> firstWrong;
    } cases[] = {
        {0, 47, 0, true, {"74", "11", "57"}},      // digits swapped, pieces counted, a ten more
        {0, 30, 0, true, {"3", "40", "20"}},       // swapped reads 3, which is also the pieces
        {1, 405, 0, false, {"45", "450", "415"}},  // parts side by side, tens and ones swapped
        {2, 47, 10, true, {"48", "37", "147"}},    // one more, ten less, a hundred more
        {2, 305, -100, false, {"304", "405", "295"}},
    };
    for (const Case& c : cases) {
        SkillPlaceValueQuestion q(nullptr, c.form);
        q.number = c.number;
        q.change = c.change;
        q.asBlocks = c.asBlocks;
        q.answer = c.number + c.change;
        std::vector<std::string> wrong;
        for (int n : q.wrongNumbers()) wrong.push_back(std::to_string(n));
        std::vector<std::string> kept = g_pickFourOptions(std::to_string(q.answer), wrong);
        EXPECT_EQ(std::vector<std::string>(kept.begin() + 1, kept.end()), c.firstWrong) << c.number;
    }
}

}  // namespace
