// Puzzles that read without damage but mean nothing are told apart from playable ones.
#include <gtest/gtest.h>

#include <cctype>

#include "crossword/PuzzlePlayability.h"
#include "support/TwoLinePuzzle.h"

namespace {

using test::twoLinePuzzle;

TEST(PuzzlePlayability, ASoundPuzzleCanBePlayed) {
    EXPECT_EQ(unplayableReason(parsePuzzle(twoLinePuzzle(), 7, kNormalBoardSize)), "");
}

struct Meaningless {
    const char* what;
    std::vector<std::pair<const char*, const char*>> changes;  // key -> new value
    const char* reason;                                         // words the reason holds
};

const Meaningless kMeaningless[] = {
    {"division by zero", {{"term7_1", "5/0=5"}}, "line 1 divides by zero"},
    {"non-ASCII digits", {{"term7_1", "\xd9\xa2+3=5"}}, "is not a number in the digits 0-9"},  // Arabic-Indic 2
    {"no blanks", {{"vis7_1", "11111"}, {"vis7_2", "11111"}}, "no blanks"},
    {"two lines over the same cells",
     {{"term7_2", "2+3=5"}, {"pos7_2", "1,5;2,5;3,5;4,5;5,5"}, {"ori7_2", "0"}},
     "lines 1 and 2 run over the same cells"},
    {"every token on one cell", {{"pos7_1", "3,3;3,3;3,3;3,3;3,3"}}, "line 1 puts two tokens on cell 3,3"},
    {"a false line", {{"term7_1", "2+3=6"}}, "line 1 is not true: 2+3=6"},
    {"a crossing that breaks the later line", {{"term7_2", "9-3=6"}}, "line 2 is not true: 9-3=5"},
    {"no lines", {{"ciNum7", "0"}}, "no lines"},
};

class MeaninglessPuzzle : public ::testing::TestWithParam<Meaningless> {};

TEST_P(MeaninglessPuzzle, IsNotPlayable) {
    eng::StringDictionary dic = twoLinePuzzle();
    for (const auto& [key, value] : GetParam().changes) dic[key] = value;
    std::string why = unplayableReason(parsePuzzle(dic, 7, kNormalBoardSize));
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << GetParam().what << ": \"" << why << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, MeaninglessPuzzle, ::testing::ValuesIn(kMeaningless),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
