// The skills section's clock, place value, money, story and length questions, built on a
// real play screen of the skills for many seeds: the answer is worked out again from what
// the plate shows (the hands' angles, the blocks, the coins, the pencil on the ruler),
// exactly one button is right and shows it, and no two buttons say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "common/MoneyRegion.h"
#include "questions/SkillClockQuestion.h"
#include "questions/SkillLengthQuestion.h"
#include "questions/SkillMoneyQuestion.h"
#include "questions/SkillOptions.h"
#include "questions/SkillPlaceValueQuestion.h"
#include "questions/SkillStoryQuestion.h"
#include "quiz/AnswerButton.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

using test::labelOf;

constexpr int kSeeds = 300;

class SkillQuestions : public test::QuestionBench {
protected:
    // Four different texts on the buttons, none with a minus sign or the filler "?".
    void expectFourDistinctOptions() {
        std::set<std::string> shown;
        for (auto& item : question_->options) {
            std::string t = labelOf(item.get());
            EXPECT_EQ(t.find('-'), std::string::npos) << t;
            EXPECT_EQ(t.find('?'), std::string::npos) << "too few wrong answers";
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

// The three wrong numbers a question's buttons show, most likely first.
std::vector<std::string> firstThreeWrong(const SkillPlaceValueQuestion& q) {
    std::vector<std::string> wrong;
    for (int n : q.wrongNumbers()) wrong.push_back(std::to_string(n));
    std::vector<std::string> kept = g_pickFourOptions(std::to_string(q.answer), wrong);
    return {kept.begin() + 1, kept.end()};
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
        EXPECT_EQ(firstThreeWrong(q), c.firstWrong) << c.number;
    }
}

// Form 3: the blocks are the sum's two numbers (a's above b's), or a's rods with the
// taken-away tens struck through; the wrong answers are the slips of adding by place.
TEST_F(SkillQuestions, PlaceValueSumsAreTheBlocksAndTheirSlips) {
    int kinds[3] = {0, 0, 0}, newTens = 0;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SkillPlaceValueQuestion>(kSkillsGrade, seed, 3);
        std::string where = "seed " + std::to_string(seed);
        int a = 0, b = 0;
        char sign = 0;
        std::string board = panelTexts().front();
        ASSERT_EQ(std::sscanf(board.c_str(), "%d %c %d = ?", &a, &sign, &b), 3) << where << ": " << board;
        int above = 0, below = 0, rods = 0, struck = 0;
        for (auto& child : panel()->children()) {
            auto* block = dynamic_cast<const eng::Sprite*>(child.get());
            if (!block) continue;
            int value = block->frameName() == "skill_unit.png" ? 1 : block->frameName() == "skill_rod.png" ? 10 : 0;
            (block->position().y > 400 ? above : below) += value;
            rods += block->frameName() == "skill_rod.png";
            struck += block->frameName() == "skill_rod_gone.png";
        }
        int answer;
        if (sign == '+') {
            EXPECT_EQ(above, a) << where;
            EXPECT_EQ(below, b) << where;
            EXPECT_EQ(struck, 0) << where;
            EXPECT_TRUE(b < 10 || b % 10 == 0) << where << ": ones or whole tens are added";
            ++kinds[b < 10 ? 0 : 1];
            newTens += b < 10 && a % 10 + b >= 10;
            answer = a + b;
        } else {
            ASSERT_EQ(sign, '-') << where;
            EXPECT_EQ(a % 10, 0) << where;
            EXPECT_EQ(b % 10, 0) << where;
            EXPECT_EQ(rods + struck, a / 10) << where;
            EXPECT_EQ(struck, b / 10) << where;
            ++kinds[2];
            answer = rods * 10;
        }
        EXPECT_EQ(rightText(), std::to_string(answer)) << where;
        EXPECT_EQ(q->answer, answer) << where;
        EXPECT_TRUE(answer > 0 && answer <= 99) << where;
        expectFourDistinctOptions();
    }
    for (int k : kinds) EXPECT_GT(k, kSeeds / 5);
    EXPECT_GT(newTens, kSeeds / 12) << "the ones often make a new ten";

    struct Case {
        int kind, number, change;
        std::vector<std::string> firstWrong;
    } cases[] = {
        {0, 47, 5, {"42", "97", "53"}},     // no new ten, the ones added to the tens, one more
        {1, 34, 20, {"36", "64", "44"}},    // the tens added to the ones, a ten more or less
        {2, 70, -30, {"67", "100", "50"}},  // a one taken for a ten, the sum, a ten more
    };
    for (const Case& c : cases) {
        SkillPlaceValueQuestion q(nullptr, 3);
        q.kind = c.kind;
        q.number = c.number;
        q.change = c.change;
        q.answer = c.number + c.change;
        EXPECT_EQ(firstThreeWrong(q), c.firstWrong) << c.number;
    }
}

// ----------------------------------------------------------------------------------------
// SkillMoneyQuestion
// ----------------------------------------------------------------------------------------

// The value of a coin picture, from its name ("skill_coin_us_25.png" -> 25; 0 for others).
int coinValue(const std::string& frame) {
    const std::string prefix = std::string("skill_coin_") + g_moneyRegionTag(g_moneyRegion()) + "_";
    return frame.rfind(prefix, 0) == 0 ? std::stoi(frame.substr(prefix.size())) : 0;
}

TEST_F(SkillQuestions, PricesAreWrittenTheLocalWay) {
    struct Case {
        MoneyRegion region;
        int cents;
        const char* text;
    } cases[] = {{MoneyRegion::UnitedStates, 47, "47\u00a2"}, {MoneyRegion::UnitedStates, 125, "$1.25"},
                 {MoneyRegion::Euro, 47, "0,47 \u20ac"},       {MoneyRegion::Euro, 205, "2,05 \u20ac"},
                 {MoneyRegion::Britain, 5, "5p"},              {MoneyRegion::Britain, 100, "\u00a31.00"},
                 {MoneyRegion::China, 50, "5\u89d2"},  {MoneyRegion::China, 250, "2\u5143" "5\u89d2"},
                 {MoneyRegion::China, 500, "5\u5143"},      {MoneyRegion::Brazil, 47, "R$ 0,47"},
                 {MoneyRegion::Brazil, 125, "R$ 1,25"}};
    for (const Case& c : cases) EXPECT_EQ(g_formatMoney(c.cents, c.region), c.text);
}

TEST_F(SkillQuestions, CoinsSumToTheAnswerAndTheChangeIsTheNoteLessThePrice) {
    for (MoneyRegion region :
         {MoneyRegion::UnitedStates, MoneyRegion::Euro, MoneyRegion::Britain, MoneyRegion::China, MoneyRegion::Brazil}) {
        g_setMoneyRegion(region);
        for (int form : {0, 1})
            for (long seed = 1; seed <= kSeeds / 3; ++seed) {
                auto* q = show<SkillMoneyQuestion>(kSkillsGrade, seed, form);
                int onPlate = 0, pieces = 0;
                for (const std::string& frame : test::framesOn(panel()))
                    if (int value = coinValue(frame)) onPlate += value, ++pieces;
                if (form == 0) {
                    EXPECT_GE(pieces, 2);
                    EXPECT_EQ(rightText(), g_formatMoney(onPlate, region)) << g_moneyRegionTag(region) << " seed " << seed;
                } else {
                    EXPECT_EQ(pieces, 1) << "one note paid";
                    std::vector<std::string> texts = panelTexts();
                    EXPECT_NE(std::find(texts.begin(), texts.end(), g_formatMoney(q->price, region)), texts.end());
                    EXPECT_GT(q->price, 0);
                    EXPECT_EQ(rightText(), g_formatMoney(onPlate - q->price, region)) << g_moneyRegionTag(region);
                }
                expectFourDistinctOptions();
            }
    }
    g_setMoneyRegion(MoneyRegion::UnitedStates);
}

// A child tells the coins by their look: no value is written on the board until a tap is
// judged, and then each coin's value stands under that coin.
TEST_F(SkillQuestions, CoinValuesShowOnlyOnceATapIsJudged) {
    for (MoneyRegion region :
         {MoneyRegion::UnitedStates, MoneyRegion::Euro, MoneyRegion::Britain, MoneyRegion::China, MoneyRegion::Brazil}) {
        g_setMoneyRegion(region);
        for (long seed = 1; seed <= 40; ++seed) {
            auto* q = show<SkillMoneyQuestion>(kSkillsGrade, seed, 0);
            const std::string where = std::string(g_moneyRegionTag(region)) + " seed " + std::to_string(seed);
            EXPECT_EQ(panelTexts().size(), 1u) << where << ": only the question is written";
            std::vector<const eng::Sprite*> coins;
            for (auto& child : panel()->children())
                if (auto* s = dynamic_cast<const eng::Sprite*>(child.get()); s && coinValue(s->frameName()))
                    coins.push_back(s);
            ASSERT_EQ(coins.size(), q->coins.size()) << where;
            AnswerButton* wrong = nullptr;
            for (auto& item : q->options)
                if (item->optionIndex != q->rightAnswerIndex) wrong = item.get();
            ASSERT_NE(wrong, nullptr);
            q->checkResult(wrong);
            q->checkResult(wrong);  // a second tap writes nothing twice
            std::vector<const eng::Label*> values;
            for (auto& child : panel()->children())
                if (auto* l = dynamic_cast<const eng::Label*>(child.get()); l && l->string() != panelTexts().front())
                    values.push_back(l);
            ASSERT_EQ(values.size(), coins.size()) << where;
            for (size_t i = 0; i < coins.size(); ++i) {
                EXPECT_EQ(values[i]->string(), g_formatMoney(coinValue(coins[i]->frameName()), region)) << where;
                EXPECT_FLOAT_EQ(values[i]->position().x, coins[i]->position().x) << where << ": under its coin";
                EXPECT_LT(values[i]->position().y, coins[i]->position().y) << where;
            }
        }
    }
    g_setMoneyRegion(MoneyRegion::UnitedStates);
}

TEST_F(SkillQuestions, MoneyWrongAmountsAreTheMistakesChildrenMake) {
    SkillMoneyQuestion counting(nullptr, 0);
    counting.coins = {25, 10, 1};
    counting.answer = 36;
    EXPECT_EQ(counting.wrongAmounts().front(), 37) << "the penny counted twice";
    EXPECT_EQ(counting.wrongAmounts()[3], 3) << "three coins counted as three cents";
    SkillMoneyQuestion change(nullptr, 1);
    change.coins = {100};
    change.price = 35;
    change.answer = 65;
    EXPECT_EQ(change.wrongAmounts(), (std::vector<int>{75, 35, 55, 70, 60}));
}

// ----------------------------------------------------------------------------------------
// SkillStoryQuestion
// ----------------------------------------------------------------------------------------

TEST_F(SkillQuestions, StoriesAskTheUnknownAndTheAnswerFollowsFromTheirNumbers) {
    for (int form : {0, 1}) {
        std::set<int> unknowns;
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillStoryQuestion>(kSkillsGrade, seed, form);
            unknowns.insert(int(q->unknown));
            // The story as told: start, change and end, worked out from each other.
            EXPECT_EQ(q->last, q->takeAway ? q->first - q->change : q->first + q->change);
            EXPECT_GE(q->last, 0);
            EXPECT_LE(std::max(q->first, q->last), 20);
            int expected = q->unknown == SkillStoryQuestion::Unknown::Start    ? q->first
                           : q->unknown == SkillStoryQuestion::Unknown::Result ? q->last
                                                                               : q->change;
            EXPECT_EQ(rightText(), std::to_string(expected)) << "seed " << seed;
            // The text says the known numbers and not the unknown one, and the fruit drawn
            // is the bowl's fruit at the start, or at the end when the start is unknown (both
            // children's when they are compared).
            std::string story;
            for (const std::string& line : panelTexts()) story += line + " ";
            EXPECT_EQ(story.find('{'), std::string::npos) << story;
            EXPECT_NE(story.find('?'), std::string::npos) << story;
            int fruits = int(test::framesOn(panel()).size());
            for (const std::string& frame : test::framesOn(panel())) EXPECT_EQ(frame, "sk_fruit" + std::to_string(q->fruit) + ".png");
            int drawn = q->unknown == SkillStoryQuestion::Unknown::Start        ? q->last
                        : q->unknown == SkillStoryQuestion::Unknown::Difference ? q->first + q->last
                                                                                : q->first;
            EXPECT_EQ(fruits, drawn);
            expectFourDistinctOptions();
        }
        EXPECT_EQ(unknowns.size(), form == 0 ? 1u : 3u);
    }
}

TEST_F(SkillQuestions, StoryWrongAnswersWorkTheNumbersTheOtherWay) {
    using U = SkillStoryQuestion::Unknown;
    struct Case {
        U unknown;
        bool takeAway;
        int first, change, last, otherWay;
    } cases[] = {{U::Result, false, 7, 5, 12, 2},  {U::Result, true, 8, 3, 5, 11}, {U::Change, true, 8, 3, 5, 13},
                 {U::Change, false, 4, 5, 9, 13},  {U::Start, false, 7, 5, 12, 17}, {U::Start, true, 8, 3, 5, 2},
                 {U::Difference, false, 4, 3, 7, 11}};
    for (const Case& c : cases) {
        SkillStoryQuestion q(nullptr, 1);
        q.unknown = c.unknown;
        q.takeAway = c.takeAway;
        q.first = c.first;
        q.change = c.change;
        q.last = c.last;
        EXPECT_EQ(q.wrongNumbers().front(), c.otherWay) << int(c.unknown) << (c.takeAway ? " taking away" : " adding");
    }
}

// ----------------------------------------------------------------------------------------
// SkillLengthQuestion
// ----------------------------------------------------------------------------------------

TEST_F(SkillQuestions, ThePencilAndTheJumpSpanTheMarksTheAnswerSays) {
    for (int form : {0, 1}) {
        std::set<int> starts;
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillLengthQuestion>(kSkillsGrade, seed, form);
            const eng::Sprite* thing = nullptr;
            for (auto& child : panel()->children())
                if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
                    sprite && (sprite->frameName().rfind("skill_pencil_", 0) == 0 || sprite->frameName().rfind("skill_hop_", 0) == 0))
                    thing = sprite;
            ASSERT_NE(thing, nullptr);
            float left = thing->position().x - thing->contentSize().width / 2;
            float right = thing->position().x + thing->contentSize().width / 2;
            float fromMark = (left - q->markZeroX()) / q->markStep(), toMark = (right - q->markZeroX()) / q->markStep();
            EXPECT_NEAR(fromMark, std::round(fromMark), 0.01f) << "it starts on a mark";
            EXPECT_GE(fromMark, -0.01f);
            EXPECT_LE(toMark, 10.01f) << "it ends on the ruler";
            starts.insert(int(std::lround(fromMark)));
            EXPECT_EQ(rightText(), q->lengthText(int(std::lround(toMark - fromMark)))) << "form " << form << " seed " << seed;
            expectFourDistinctOptions();
        }
        EXPECT_GT(starts.size(), 3u) << "not only from 0";
    }
}

TEST_F(SkillQuestions, LengthWrongAnswersAreTheEndMarkTheStartMarkAndOneOut) {
    SkillLengthQuestion q(nullptr, 0);
    q.start = 2;
    q.length = 5;
    // From the 2 mark to the 7: read as 7, as 2, and the marks counted (6).
    EXPECT_EQ(g_pickFourOptions(q.lengthText(5), {q.lengthText(7), q.lengthText(2), q.lengthText(6)}),
              (std::vector<std::string>{"5 cm", "7 cm", "2 cm", "6 cm"}));
    std::vector<int> wrong = q.wrongLengths();
    EXPECT_EQ(std::vector<int>(wrong.begin(), wrong.begin() + 3), (std::vector<int>{7, 2, 6}));
}

}  // namespace
