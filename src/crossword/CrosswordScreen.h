// The crossword play screen: builds the board of one level from its puzzle file, keeps
// the selected blank and the direction of play, fills blanks from the tray, sells tips
// for points, and opens the result dialog when every equation line holds. The result
// dialog then replays, moves on or leaves. The level, its seconds and fillings and what
// solving it earns are its session's; the screen shows them.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "crossword/EquationLine.h"
#include "common/PlayChoice.h"
#include "crossword/BoardCell.h"
#include "crossword/CrosswordSession.h"
#include "resources/PropertyList.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

class CrosswordScreen;
// The play screen built last, for its cells and its result dialog; null when none lives.
extern CrosswordScreen* g_crosswordScreen;

class CrosswordScreen : public eng::Layer {
public:
    static constexpr int kBoardMenuTag = 117;
    static constexpr int kTrayMenuTag = 118;
    static constexpr int kScoreLabelTag = 555;
    static constexpr int kTipHintTag = 23;
    static constexpr int kTipCostTag = 666;
    static constexpr int kUnplayableTag = 119;  // the notice on a board left empty
    static constexpr int kLevelHeaderTag = 120; // "Level N" over the board

    static eng::Ptr<CrosswordScreen> create(const PlayChoice& para);
    explicit CrosswordScreen(const PlayChoice& para);
    ~CrosswordScreen() override;
    bool init();

    // Board construction (CrosswordScreenBoard.cpp).
    void loadPuzzleFile();
    int dictionaryInt(const char* key) const;
    std::vector<std::string> splitEquationTerm(std::string term) const;
    void buildBoard();
    void shuffleTray();
    void dropCellsIn();

    // Play.
    void loadSheets();
    void addParticle();
    void createControlButtons();
    void startPlay();
    void renew(eng::MenuItem* sender);
    void buyTip(eng::MenuItem* sender);  // the tip button: the selected blank's answer for points
    void returnMainMenu(eng::MenuItem* sender);
    void onBackKey(eng::KeyCode key);
    void selectBlank(BoardCell* cell, int flag);
    void clearSelection(eng::Node* sender);
    // Places the first option still in the tray that carries the cell's answer into
    // the selected blank; false when the tray holds no such option.
    bool placeAnswerFromTray(BoardCell* cell);
    bool allLinesHold() const;
    void showResult();
    // The tokens of the equation line the child finished last (the one it worked along), as shown.
    std::vector<std::string> lastSolvedLine() const;
    // Moves (and if need be shrinks) the board menu so the board stands in the middle of
    // the board panel, under the level header.
    void fitBoard();
    void playNext();
    void updateLabels();
    void updateTime(float dt);
    void maybeShowAd();
    void showNormalTip(const char* text, eng::Vec2 position);
    void showRatingPrompt();

    // How often maybeShowAd was called since launch (all crossword screens share it).
    static int adCallCount();

    std::string className() const override { return "kora_GameLayer"; }

    // A tile placed in a blank, told to the session: right when it is the cell's own
    // token, first try when the blank had never been filled on this board.
    void recordFill(const char* given, const char* expected, bool firstTry);
    CrosswordSession session;  // the level being played
    std::vector<Tile*> trayTiles;          // not owned: the tray menu keeps them
    std::vector<BoardCell*> boardCells; // not owned: the board menu keeps them
    eng::StringDictionary dic;
    eng::Ptr<eng::MenuItem> restartButton, tipButton;
    EquationLine* currentLine = nullptr;
    BoardCell* selectedCell = nullptr;
    BoardCell* firstBlank = nullptr;
    std::vector<eng::Ptr<EquationLine>> equationLines;
    std::array<std::array<BoardCell*, 12>, 12> cellGrid{};  // [row][col]
    bool smallCells = false;

    // The key (per child) under which it is kept that the crossword was explained.
    static constexpr const char* kCrosswordExplainedKey = "Crossword_Explained";

private:
    void explainOnce();
    void clearBoard();
    // The first option still in the tray that carries the cell's answer.
    Tile* findOptionFor(const BoardCell* cell) const;
};
