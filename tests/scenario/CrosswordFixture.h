// Plays crossword boards headless: a play screen for one level (or for a hand-made
// puzzle dictionary), the option that fills a blank, and taps on cells and options.
#pragma once
#include <cstring>
#include <map>
#include <string>

#include "common/StringDictionary.h"
#include "crossword/CrosswordResultDialog.h"
#include "crossword/CrosswordScreen.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "common/ScreenCommon.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"

namespace test {

class CrosswordFixture : public GameFixture {
protected:
    // The play screen of `level` on a fresh engine, with the given crossword progress.
    CrosswordScreen* startLevel(int level, int crosswordPoints = 50, int openCrosswordLevel = 1) {
        startEngineOnly();
        g_loadStringDictionary("strData.xml");
        g_setDefaultUserData();
        g_userData.crosswordPoints = crosswordPoints;
        g_userData.openCrosswordLevel = openCrosswordLevel;
        PlayChoice para;
        para.chapterOrLevel = level;
        runScene(CrosswordScreen::create(para));
        return g_crosswordScreen;
    }

    // Level 1's screen rebuilt from a hand-made puzzle 1 (keys without the number: "ciNum",
    // "term_1", ... become "ciNum1", "term1_1", ...).
    CrosswordScreen* startBoard(const std::map<std::string, std::string>& puzzleOne) {
        CrosswordScreen* layer = startLevel(1);
        layer->dic.clear();
        for (const auto& [key, value] : puzzleOne) {
            size_t cut = key.find('_');
            std::string name = cut == std::string::npos ? key + "1" : key.substr(0, cut) + "1" + key.substr(cut);
            layer->dic[name] = value;
        }
        layer->startPlay();
        return layer;
    }

    // A row of five tokens along row 4 from column 0 and a column of five down column 4
    // from row 4, crossing at the row's last and the column's first token.
    static std::map<std::string, std::string> crossingPuzzle(const char* rowTerm, const char* rowVis,
                                                             const char* colTerm, const char* colVis) {
        return {{"ciNum", "2"},
                {"term_1", rowTerm}, {"pos_1", "0,4;1,4;2,4;3,4;4,4"}, {"vis_1", rowVis}, {"ori_1", "0"},
                {"term_2", colTerm}, {"pos_2", "4,4;4,3;4,2;4,1;4,0"}, {"vis_2", colVis}, {"ori_2", "1"}};
    }

    static Tile* optionFor(const CrosswordScreen* layer, const char* token) {
        for (Tile* option : layer->trayTiles)
            if (option->isVisible() && std::strcmp(option->para.text, token) == 0) return option;
        return nullptr;
    }

    // Fills every blank with its own token through the cells' and options' tap handlers.
    static void solveByCode(CrosswordScreen* layer) {
        for (BoardCell* cell : layer->boardCells) {
            if (!cell->isBlank || cell->placedTile) continue;
            cell->touched(nullptr);
            if (Tile* option = optionFor(layer, cell->answer)) option->touched(option);
        }
    }

    CrosswordResultDialog* dialog(CrosswordScreen* layer) const {
        return dynamic_cast<CrosswordResultDialog*>(layer->getChildByTag(kDialogTag));
    }

    int stored(const std::string& key) const {
        auto values = eng::Settings::parse(dataDir().read("settings.txt"));
        if (!values || !values->count(key)) return -1;
        return values->at(key).number;
    }
};

// Counts the message codes the game sends to the host while it lives.
class HostMessages {
public:
    HostMessages() {
        previous_ = g_setHostMessageObserver([this](int code) { ++counts_[code]; });
    }
    ~HostMessages() { g_setHostMessageObserver(previous_); }
    int count(int code) const { auto it = counts_.find(code); return it == counts_.end() ? 0 : it->second; }

private:
    std::map<int, int> counts_;
    HostMessageObserver previous_;
};

}  // namespace test
