// The clock, weekday, animal-year and shop questions, built on a real play screen for many
// seeds: their numbers keep to their ranges, the answer is worked out here again from what
// the plate shows, exactly one button is right and it shows the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "questions/BuySweetsQuestion.h"
#include "questions/CyclicNameOptions.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SweetBagsQuestion.h"
#include "questions/TimeQuestion.h"
#include "questions/WhatDayQuestion.h"
#include "questions/WhatYearQuestion.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

using test::labelOf;
using test::seedWhere;

constexpr int kSeeds = 200;

class TimeMoneyQuestions : public test::QuestionBench {
protected:
    std::vector<std::string> optionTexts() const {
        std::vector<std::string> out;
        for (auto& item : question_->options) out.push_back(labelOf(item.get()));
        return out;
    }
    // The plate's pictures as (frame, position), in child order.
    struct Picture {
        std::string frame;
        eng::Vec2 at;
    };
    std::vector<Picture> panelPictures() const {
        std::vector<Picture> out;
        for (auto& child : panel()->children())
            if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get()))
                out.push_back({sprite->frameName(), sprite->position()});
        return out;
    }
    // The plate's label at a position ("" when none is there).
    std::string panelTextAt(float x, float y) const {
        for (auto& child : panel()->children())
            if (auto* label = dynamic_cast<const eng::Label*>(child.get());
                label && label->position() == eng::Vec2(x, y))
                return label->string();
        return {};
    }
    // The buttons name four values that follow one another round the cycle `names`, and
    // the answer is not the last of them.
    void expectCyclicRun(const std::vector<std::string>& names, int answerIndex) {
        std::vector<std::string> shown = optionTexts();
        ASSERT_EQ(shown.size(), 4u);
        int n = static_cast<int>(names.size());
        bool found = false;
        for (int first = 0; first < n && !found; ++first) {
            std::vector<std::string> run;
            for (int i = 0; i < 4; ++i) run.push_back(names[(first + i) % n]);
            std::vector<std::string> sortedShown = shown, sortedRun = run;
            std::sort(sortedShown.begin(), sortedShown.end());
            std::sort(sortedRun.begin(), sortedRun.end());
            if (sortedShown != sortedRun) continue;
            found = true;
            EXPECT_NE(run[3], names[answerIndex]) << "the answer is never the last of the run";
        }
        EXPECT_TRUE(found) << shown[0] << ", " << shown[1] << ", " << shown[2] << ", " << shown[3];
    }
};

std::vector<std::string> weekdayNames() {
    std::vector<std::string> names;
    for (int day = 1; day <= 7; ++day) names.push_back(WhatDayQuestion::dayName(day));
    return names;
}

TEST_F(TimeMoneyQuestions, EveryTextTheyReadIsInTheDictionary) {
    std::vector<std::string> keys = {"question_title_clock", "question_title_thisday", "question_title_dayafter",
                                     "question_title_myyear", "question_title_quyear",   "question_title_shunxu",
                                     "question_title_ge",     "question_title_money"};
    for (int day = 1; day <= 7; ++day) keys.push_back(formatText("question_title_day%d", day));
    for (int sign = 1; sign <= 12; ++sign) keys.push_back(formatText("question_title_sx%d", sign));
    std::set<std::string> names;
    for (const std::string& key : keys) {
        const std::string* text = g_findString(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
        if (key.find("_day") != std::string::npos && key.find("after") == std::string::npos) names.insert(*text);
    }
    EXPECT_EQ(names.size(), 7u) << "seven different weekday names";
}

TEST_F(TimeMoneyQuestions, WrappingKeepsValuesInTheirCycle) {
    struct Case {
        int value, first, length, wrapped;
    };
    for (Case c : {Case{0, 1, 7, 7}, Case{8, 1, 7, 1}, Case{-1, 1, 7, 6}, Case{7, 1, 7, 7}, Case{-1, 0, 12, 11},
                   Case{12, 0, 12, 0}, Case{14, 0, 12, 2}, Case{5, 0, 12, 5}})
        EXPECT_EQ(wrapIntoCycle(c.value, c.first, c.length), c.wrapped) << c.value << " in " << c.first << "..";
}

// ----------------------------------------------------------------------------------------
// TimeQuestion
// ----------------------------------------------------------------------------------------

TEST_F(TimeMoneyQuestions, DurationsPrintHoursAndMinutesWithoutSeconds) {
    struct Case {
        int minutes;
        const char* text;
    };
    for (Case c : {Case{20, "0:20"}, Case{70, "1:10"}, Case{600, "10:00"}, Case{710, "11:50"}})
        EXPECT_EQ(TimeQuestion::durationText(c.minutes), c.text);
}

// Both clocks show a time of one morning or afternoon as a clock face does (1:00 to
// 12:50, no seconds), the end later than the start; the wrong answers are the answer's
// offsets, and one that would be under ten minutes lies above the answer instead.
TEST_F(TimeMoneyQuestions, TimeIsTheMinutesFromStartToEndOnOneClockFace) {
    const std::vector<std::vector<int>> candidateOffsets = {{-10, 0, 10, 60}, {-20, -60, 0, 60}, {0, 60, 20, 30}};
    int short_ = 0;
    for (long seed = 1; seed <= 4 * kSeeds; ++seed) {
        auto* q = show<TimeQuestion>(1, seed);
        EXPECT_TRUE(q->startHour >= 1 && q->startHour <= 12 && q->endHour >= 1 && q->endHour <= 12);
        EXPECT_TRUE(q->startMinute % 10 == 0 && q->startMinute <= 50 && q->endMinute % 10 == 0 && q->endMinute <= 50);
        int start = 60 * q->startHour + q->startMinute, end = 60 * q->endHour + q->endMinute;
        ASSERT_GT(end, start) << "seed " << seed;
        EXPECT_EQ(q->answer, end - start);
        EXPECT_EQ(test::textsUnder(panel()),
                  (std::vector<std::string>{g_getString("question_title_clock"),
                                            formatText("%d:%.2d", q->startHour, q->startMinute),
                                            formatText("%d:%.2d", q->endHour, q->endMinute)}));
        EXPECT_EQ(rightText(), TimeQuestion::durationText(q->answer));
        std::vector<std::string> shown = optionTexts();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 4u) << "seed " << seed;
        bool oneOfTheSets = false;
        for (const auto& offsets : candidateOffsets) {
            std::vector<std::string> set;
            for (int d : offsets)
                set.push_back(TimeQuestion::durationText(q->answer + d >= 10 ? q->answer + d : q->answer - d + 60));
            std::sort(set.begin(), set.end());
            oneOfTheSets |= set == shown;
        }
        EXPECT_TRUE(oneOfTheSets) << "seed " << seed;
        short_ += q->answer <= 60;
    }
    EXPECT_GT(short_, 0) << "the sample holds answers of an hour or less";
}

// ----------------------------------------------------------------------------------------
// WhatDayQuestion
// ----------------------------------------------------------------------------------------

TEST_F(TimeMoneyQuestions, WhatDayCountsOnFromTodayAndNamesTheWeekday) {
    std::vector<std::string> names = weekdayNames();
    for (int daysAfter = 5; daysAfter <= 54; ++daysAfter)
        for (long seed = 1; seed <= 8; ++seed) {
            auto* q = show<WhatDayQuestion>(2, seed * 100 + daysAfter, daysAfter);
            ASSERT_TRUE(q->today >= 1 && q->today <= 7);
            int expected = (q->today - 1 + daysAfter) % 7 + 1;
            EXPECT_EQ(q->answer, expected) << q->today << " + " << daysAfter;
            if (daysAfter % 7 == 0) {
                EXPECT_EQ(q->answer, q->today) << "whole weeks keep the weekday";
            }
            EXPECT_EQ(test::textsUnder(panel()),
                      (std::vector<std::string>{g_getString("question_title_thisday"), names[q->today - 1],
                                                std::to_string(daysAfter), g_getString("question_title_dayafter")}));
            EXPECT_EQ(rightText(), names[expected - 1]);
            expectCyclicRun(names, expected - 1);
        }
}

TEST_F(TimeMoneyQuestions, WhatDayEdgeCases) {
    WhatDayQuestion probe(nullptr, 11);
    test::SeedAndBurn found = seedWhere([&] {
        probe.createData();
        return probe.today == 3;
    });
    ASSERT_GE(found.seed, 0);
    burn = found.burn;
    EXPECT_EQ(show<WhatDayQuestion>(2, found.seed, 11)->answer, 7) << "Wednesday and 11 days is Sunday, never 0";

    // Around Monday the second placement of the run goes back over the week's end.
    probe.daysAfter = 13;
    found = seedWhere([&] {
        probe.createData();
        return probe.answer == 1 && randomBelow(3) == 1;
    });
    ASSERT_GE(found.seed, 0);
    burn = found.burn;
    show<WhatDayQuestion>(2, found.seed, 13);
    std::vector<std::string> names = weekdayNames(), shown = optionTexts();
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = {names[5], names[6], names[0], names[1]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(rightText(), names[0]);
}

// ----------------------------------------------------------------------------------------
// WhatYearQuestion
// ----------------------------------------------------------------------------------------

TEST_F(TimeMoneyQuestions, WhatYearNamesTheSignOfTheLaterYear) {
    std::vector<std::string> signs;
    std::string cycle;
    for (int k = 1; k <= 12; ++k) {
        signs.push_back(g_getString(formatText("question_title_sx%d", k)));
        cycle += signs.back() + "    ";
    }
    std::set<int> startSigns;
    for (int yearsAfter = 12; yearsAfter <= 21; ++yearsAfter)
        for (long seed = 1; seed <= 30; ++seed) {
            auto* q = show<WhatYearQuestion>(2, seed * 100 + yearsAfter, yearsAfter);
            ASSERT_TRUE(q->startYear >= 2008 && q->startYear <= 2019);
            EXPECT_EQ(q->startSign, q->startYear - 2008);
            EXPECT_EQ(q->endYear, q->startYear + yearsAfter);
            EXPECT_EQ(q->answer, (q->endYear - 2008) % 12) << "2008 is the year of sign 0";
            if (yearsAfter == 12) {
                EXPECT_EQ(q->answer, q->startSign) << "twelve years come back to the same sign";
            }
            EXPECT_EQ(q->signNames, signs);
            startSigns.insert(q->startSign);

            EXPECT_EQ(panelTextAt(270, 400), std::to_string(q->startYear));
            EXPECT_EQ(panelTextAt(378, 400), signs[q->startSign]);  // left edge just past the arrow
            EXPECT_EQ(panelTextAt(270, 250), std::to_string(q->endYear));
            EXPECT_EQ(panelTextAt(450, 400), g_getString("question_title_myyear"));
            EXPECT_EQ(panelTextAt(470, 250), g_getString("question_title_quyear"));
            EXPECT_EQ(panelTextAt(355, 600), cycle) << "the twelve signs in cycle order";
            EXPECT_EQ(rightText(), signs[q->answer]);
            expectCyclicRun(signs, q->answer);
        }
    EXPECT_EQ(startSigns.size(), 12u);
}

TEST_F(TimeMoneyQuestions, TheSignListStaysInsideItsBox) {
    show<WhatYearQuestion>(2, 1, 12);
    for (auto& child : panel()->children()) {
        auto* label = dynamic_cast<eng::Label*>(child.get());
        if (!label || label->position() != eng::Vec2(355, 600)) continue;
        auto oneLine = eng::Label::create(label->string(), "Arial", 35);
        EXPECT_GT(oneLine->contentSize().width, 650) << "the list wraps";
        EXPECT_EQ(label->contentSize(), eng::Size(650, 200));
        return;
    }
    ADD_FAILURE() << "no list of signs on the plate";
}

// ----------------------------------------------------------------------------------------
// BuySweetsQuestion
// ----------------------------------------------------------------------------------------

TEST_F(TimeMoneyQuestions, BuySugerAddsUpBothPurchasesFromThePriceList) {
    const std::vector<int> prices = {2, 3, 4, 5, 7, 9, 6, 8, 10, 13};
    int lowest = 1000, highest = 0, sameItem = 0;
    for (long seed = 1; seed <= 500; ++seed) {
        auto* q = show<BuySweetsQuestion>(2, seed);
        EXPECT_EQ(q->prices, prices);
        ASSERT_TRUE(q->itemA >= 0 && q->itemA < 10 && q->itemB >= 0 && q->itemB < 10);
        EXPECT_TRUE(q->countA >= 10 && q->countA <= 19 && q->countB >= 1 && q->countB <= 19);
        EXPECT_EQ(q->answer, q->countA * prices[q->itemA] + q->countB * prices[q->itemB]);
        lowest = std::min(lowest, q->answer);
        highest = std::max(highest, q->answer);
        sameItem += q->itemA == q->itemB;

        std::vector<Picture> pictures = panelPictures();
        ASSERT_EQ(pictures.size(), 12u);
        for (int i = 0; i < 10; ++i) {
            float x = 110 + 120 * (i % 5);
            EXPECT_EQ(pictures[i].frame, formatText("t%d.png", i + 1));
            EXPECT_EQ(pictures[i].at, eng::Vec2(x, 720 - 140 * (i / 5)));
            EXPECT_EQ(panelTextAt(x, 660 - 140 * (i / 5)), formatText("$%d", prices[i]));
        }
        EXPECT_EQ(pictures[10].frame, formatText("t%d.png", q->itemA + 1));
        EXPECT_EQ(pictures[11].frame, formatText("t%d.png", q->itemB + 1));
        // The counting word agrees with its count: "1 piece", "19 pieces".
        auto counted = [](int n) { return std::to_string(n) + (n == 1 ? " piece" : " pieces"); };
        EXPECT_EQ(panelTextAt(255, 360), counted(q->countA));
        EXPECT_EQ(panelTextAt(255, 220), counted(q->countB));
        EXPECT_EQ(panelTextAt(500, 290), g_getString("question_title_money"));

        EXPECT_EQ(rightText(), formatText("$%d", q->answer));
        std::vector<int> values;
        for (const std::string& text : optionTexts()) {
            ASSERT_EQ(text[0], '$');
            values.push_back(std::stoi(text.substr(1)));
        }
        std::sort(values.begin(), values.end());
        for (int i = 1; i < 4; ++i) EXPECT_EQ(values[i] - values[i - 1], 1);
        EXPECT_LT(q->answer, values[3]);
    }
    EXPECT_GE(lowest, 22);
    EXPECT_LE(highest, 494);
    EXPECT_GT(sameItem, 0) << "both purchases may be the same item";
}

// ----------------------------------------------------------------------------------------
// SweetBagsQuestion
// ----------------------------------------------------------------------------------------

TEST_F(TimeMoneyQuestions, SugerDaiShowsTwoBagsFromWhichTheSecondPriceFollows) {
    std::set<std::string> patterns;
    int equalPrices = 0;
    for (long seed = 1; seed <= 400; ++seed) {
        auto* q = show<SweetBagsQuestion>(2, seed);
        ASSERT_TRUE(q->priceA >= 5 && q->priceA <= 9 && q->priceB >= 3 && q->priceB <= 9);
        EXPECT_EQ(q->answer, q->priceB);
        ASSERT_EQ(q->pattern.size(), 3u);
        EXPECT_EQ(std::count(q->pattern.begin(), q->pattern.end(), 'a'), q->countA);
        EXPECT_TRUE(q->countA == 1 || q->countA == 2);
        patterns.insert(q->pattern);
        int n = std::stoi(q->pictureA.substr(1));
        ASSERT_TRUE(n >= 0 && n <= 10);
        EXPECT_EQ(q->pictureB, formatText("t%d.png", (n + 5) % 11));

        // The plate: the shelf, then three sweets per row, then the sweet asked for.
        std::vector<Picture> pictures = panelPictures();
        ASSERT_EQ(pictures.size(), 8u);
        EXPECT_EQ(pictures[0].frame, "guizi.png");
        float yA = pictures[1].at.y;
        ASSERT_TRUE(yA == 550 || yA == 700);
        float yMixed = yA == 550 ? 700 : 550;
        for (int i = 0; i < 3; ++i) {
            float x = 200 + 120 * i;
            EXPECT_EQ(pictures[1 + 2 * i].frame, q->pictureA);
            EXPECT_EQ(pictures[1 + 2 * i].at, eng::Vec2(x, yA));
            EXPECT_EQ(pictures[2 + 2 * i].frame, q->pattern[i] == 'a' ? q->pictureA : q->pictureB);
            EXPECT_EQ(pictures[2 + 2 * i].at, eng::Vec2(x, yMixed));
        }
        EXPECT_EQ(pictures[7].frame, q->pictureB);
        EXPECT_EQ(panelTextAt(420, 400), "= ?");

        // A child works the price out from the two totals.
        int allA = std::stoi(panelTextAt(580, yA).substr(2));
        int mixed = std::stoi(panelTextAt(580, yMixed).substr(2));
        EXPECT_EQ(allA, 3 * q->priceA);
        EXPECT_EQ((mixed - q->countA * allA / 3) / (3 - q->countA), q->answer);
        if (q->priceA == q->priceB) {
            EXPECT_EQ(allA, mixed);
            ++equalPrices;
        }
        expectStandardRun(q->answer);
    }
    EXPECT_EQ(patterns, (std::set<std::string>{"abb", "aab", "bab", "bba", "baa", "aba"}));
    EXPECT_GT(equalPrices, 0);
}

}  // namespace
