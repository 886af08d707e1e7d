// Filling the crossword is said back, for a child who cannot read: the line a token
// completes, as the board shows it, then a cheer when it holds or a gentle word when it
// does not; nothing while the line still has a blank. Every word has its clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenario/CrosswordFixture.h"

namespace {

class CrosswordSpeech : public test::CrosswordFixture {
protected:
    // What was said since the last clearAudio(), one text per request; every clip of
    // every request is a file of the assets.
    std::vector<std::string> said() const {
        std::vector<std::string> texts;
        for (const eng::AudioRequest& r : audio()) {
            if (r.op != "speech") continue;
            texts.push_back(r.text);
            for (const std::string& clip : r.clips)
                EXPECT_TRUE(std::filesystem::exists(std::string(TAMU_SOURCE_ASSETS) + "/" + clip)) << clip;
        }
        return texts;
    }

    // Places the tray's `token` in the cell, as tapping the cell and then the token does.
    static void fill(CrosswordScreen* layer, BoardCell* cell, const char* token) {
        cell->touched(nullptr);
        Tile* option = optionFor(layer, token);
        ASSERT_NE(option, nullptr) << token;
        option->touched(option);
    }
};

// Strips the number of the cheer or gentle word, which take turns: "say_right_3" is "say_right_".
std::string withoutTurn(std::string text) {
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

TEST_F(CrosswordSpeech, TheCompletedLineIsSaidWithACheerOrAGentleWord) {
    struct Case {
        const char* first;   // into the blank of the 7
        const char* second;  // into the blank of the 3
        const char* heard;
    } cases[] = {
        {"7", "3", "7 minus 3 equals 4, say_right_"},
        {"3", "7", "3 minus 7 equals 4, say_wrong_"},
    };
    for (const Case& c : cases) {
        CrosswordScreen* layer = startBoard({{"ciNum", "1"}, {"term_1", "7-3=4"}, {"pos_1", "0,0;1,0;2,0;3,0;4,0"},
                                            {"vis_1", "01011"}, {"ori_1", "0"}});
        clearAudio();
        fill(layer, layer->cellGrid[0][0], c.first);
        EXPECT_EQ(said(), std::vector<std::string>{}) << "the line still has a blank";
        fill(layer, layer->cellGrid[0][2], c.second);
        std::vector<std::string> heard = said();
        ASSERT_FALSE(heard.empty()) << c.heard;
        EXPECT_EQ(withoutTurn(heard.front()), c.heard);
    }
}

TEST_F(CrosswordSpeech, ATokenFinishingTwoLinesSaysBothThenTheLevel) {
    // 1+1=2 across and 2+2=4 down share the final 2, the only blank; the row is the line
    // the child works along.
    CrosswordScreen* layer = startBoard(crossingPuzzle("1+1=2", "11110", "2+2=4", "11111"));
    clearAudio();
    fill(layer, layer->firstBlank, "2");
    std::vector<std::string> heard = said();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(withoutTurn(heard[0]), "1 plus 1 equals 2, 2 plus 2 equals 4, say_right_");
    EXPECT_EQ(heard[1], "say_puzzle_solved") << "the level's cheer comes after the lines";
}

}  // namespace
