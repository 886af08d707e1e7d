// A comparison question asks what its buttons offer: where the two sides are never equal
// and only "<" and ">" are offered, it asks "bigger or smaller", in every language, with a
// clip for every word it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "questions/CompareMultDivQuestion.h"
#include "questions/CompareQuestion.h"
#include "questions/FruitEquationQuestion.h"
#include "resources/Assets.h"
#include "speech/SpeechRules.h"
#include "support/QuestionBench.h"

namespace {

class CompareSpeech : public test::QuestionBench {
protected:
    // Each language's words for the question on the bench; fails on a word without a clip.
    // `between`: the words between the two sides ("bigger_or_smaller"; for two fruits,
    // "worth_more_or_less", which no adjective has to agree with).
    void expectAsksBiggerOrSmaller(const Question& q, const std::string& what,
                                   const char* between = "bigger_or_smaller") {
        for (const std::string& code : g_spokenLanguages()) {
            const SpeechRules& rules = g_speechRulesFor(code);
            std::vector<std::string> words = rules.words(q.spoken());
            auto has = [&](const char* w) { return std::find(words.begin(), words.end(), w) != words.end(); };
            EXPECT_TRUE(has("ask_bigger_or_smaller") && has(between)) << what << " in " << code;
            EXPECT_FALSE(has("bigger_smaller_or_same")) << what << " in " << code << ": '=' is not offered";
            for (const std::string& clip : rules.clips(q.spoken()))  // an empty name is a pause
                EXPECT_TRUE(clip.empty() || eng::Assets::exists(clip)) << clip;
        }
        std::vector<std::string> offered;
        for (auto& item : q.options) offered.push_back(test::labelOf(item.get()));
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(offered, (std::vector<std::string>{"<", ">"})) << what;
    }
};

TEST_F(CompareSpeech, SumsAndFruitAskBiggerOrSmaller) {
    for (long seed = 1; seed <= 20; ++seed) {
        for (int variant : {0, 1})
            expectAsksBiggerOrSmaller(*show<CompareQuestion>(1, seed, variant), "CompareQuestion");
        expectAsksBiggerOrSmaller(*show<FruitEquationQuestion>(1, seed), "FruitEquQuestion", "worth_more_or_less");
    }
}

TEST_F(CompareSpeech, ProductsAndQuotientsAskBiggerOrSmaller) {
    for (long seed = 1; seed <= 20; ++seed)
        for (int variant : {0, 1})
            expectAsksBiggerOrSmaller(*show<CompareMultDivQuestion>(2, seed, variant), "CompareMultDivQuestion");
}

}  // namespace
