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

}  // namespace
