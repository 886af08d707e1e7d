// The pattern charts as the art tool draws them (tools/art/data/pattern_charts.txt): each
// chart's four cards follow its rule, and the wrong card the question offers for a hidden
// card breaks that rule while still looking like it belongs (same shape or same colour).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "questions/PatternChartQuestion.h"

namespace {

const std::string kTable = std::string(TAMU_SOURCE_ASSETS) + "/../tools/art/data/pattern_charts.txt";

// A card's look: shape, colour, count, turn, size (text, so one comparison fits all).
using Card = std::array<std::string, 5>;
// The order must match the fields of Card, since an index found here is used directly on a card.
const char* const kParameters[5] = {"shape", "colour", "count", "turn", "size"};

struct Rule {
    std::string kind;  // "step" or "alternate"
    // Stays 0 when an alternating rule gives no number in the table.
    int step = 0;
};

struct Charts {
    std::map<std::pair<int, int>, Card> cards;
    std::map<int, std::map<int, Rule>> rules;  // chart -> parameter index -> rule
};

// at throws when a card is missing, so a gap in the table ends the test instead of comparing an
// empty card.
const Card& cardOf(const Charts& charts, int chart, int cell) { return charts.cards.at({chart, cell}); }

int parameterIndex(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name == kParameters[i]) return i;
    return -1;
}

Charts readCharts() {
    Charts charts;
    std::ifstream in(kTable);
    // EXPECT is used because a googletest ASSERT cannot return from a function that has a value to
    // give back.
    EXPECT_TRUE(in.good()) << kTable;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        // Blank lines and lines starting with "#" carry no data. The first word is read as text
        // because it may be "rule" or a chart number.
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "rule") {
            int chart;
            std::string parameter;
            Rule rule;
            words >> chart >> parameter >> rule.kind >> rule.step;
            EXPECT_GE(parameterIndex(parameter), 0) << line;
            // Rules are keyed by parameter, so a chart's count of rules is the number of different
            // things it changes.
            charts.rules[chart][parameterIndex(parameter)] = rule;
            continue;
        }
        int cell;
        Card card;
        words >> cell;
        for (auto& value : card) words >> value;
        charts.cards[{std::stoi(first), cell}] = card;
    }
    return charts;
}

// What the rule of `chart` puts on `cell`, worked out from its first two cards.
Card expectedCard(const Charts& charts, int chart, int cell) {
    Card first = cardOf(charts, chart, 0), second = cardOf(charts, chart, 1);
    Card out = first;
    auto found = charts.rules.find(chart);
    // A chart without a rule is expected to repeat its first card.
    if (found == charts.rules.end()) return out;
    for (auto& [parameter, rule] : found->second) {
        if (rule.kind == "alternate") {
            // Even cells repeat the first card's value and odd cells the second's.
            out[parameter] = cell % 2 ? second[parameter] : first[parameter];
        } else {
            // Steps are counted from cell 0: a count of 2 with step 1 gives 5 on cell 3.
            int value = std::stoi(first[parameter]) + rule.step * cell;
            // C++ keeps the sign in a remainder, so 360 is added before the second one: -90
            // becomes 270, and 540 becomes 180.
            if (parameter == parameterIndex("turn")) value = ((value % 360) + 360) % 360;
            out[parameter] = std::to_string(value);
        }
    }
    return out;
}

TEST(PatternCharts, EveryChartFollowsItsOneVisibleRule) {
    Charts charts = readCharts();
    ASSERT_EQ(charts.cards.size(), 40u) << "ten charts of four cards";
    for (int chart = 0; chart < kPatternChartCount; ++chart) {
        // Looking up a missing chart adds an empty entry, which then fails this size check.
        ASSERT_EQ(charts.rules[chart].size(), 1u) << "chart " << chart << " changes one thing";
        for (auto& [parameter, rule] : charts.rules[chart]) {
            if (rule.kind == "alternate") {
                // Two equal first cards would satisfy an alternating rule without showing any
                // pattern.
                EXPECT_NE(cardOf(charts, chart, 0)[parameter], cardOf(charts, chart, 1)[parameter]) << chart;
            } else {
                ASSERT_EQ(rule.kind, "step") << chart;
                EXPECT_NE(rule.step, 0) << chart;
            }
            if (parameter == parameterIndex("size")) EXPECT_GE(rule.step, 25) << "sizes differ enough to see";
        }
        // Cell 0 matches by construction, and so does the alternating value on cell 1; the later
        // cells are the real test. The parameters without a rule must stay as on the first card.
        for (int cell = 0; cell < 4; ++cell)
            EXPECT_EQ(cardOf(charts, chart, cell), expectedCard(charts, chart, cell)) << chart << "_" << cell;
    }
}

TEST(PatternCharts, TheOfferedWrongCardBreaksTheRuleButLooksLikeItBelongs) {
    Charts charts = readCharts();
    for (int chart = 0; chart < kPatternChartCount; ++chart) {
        // Charts 8 and 9 hide cards 1 to 3, so their first card always shows; the others hide
        // cards 0 to 2.
        int firstHidden = chart > 7 ? 1 : 0;
        for (int hidden = firstHidden; hidden < firstHidden + 3; ++hidden) {
            // The question names its wrong card by chart and cell, and its look is then read from
            // the table.
            ChartCard wrongAt = PatternChartQuestion::wrongCard(chart, hidden);
            Card right = expectedCard(charts, chart, hidden);
            Card wrong = cardOf(charts, wrongAt.chart, wrongAt.cell);
            EXPECT_NE(wrong, right) << "chart " << chart << " card " << hidden;
            // Index 0 is the shape and index 1 the colour; sharing either one is enough.
            EXPECT_TRUE(wrong[0] == right[0] || wrong[1] == right[1])
                << "chart " << chart << " card " << hidden << ": the wrong card shares shape or colour";
        }
    }
}

}  // namespace
