// The crossword play screen: builds the board of one level from its puzzle file, keeps
// the selected blank and the direction of play, fills blanks from the tray, sells tips
// for points, and opens the result dialog when every equation line holds. The result
// dialog then replays, moves on or leaves. The level, its seconds and fillings and what
// solving it earns are its session's; the screen shows them.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "crossword/ChengYu.h"
#include "common/PassPara.h"
#include "crossword/ChengYu_Box.h"
#include "crossword/CrosswordSession.h"
#include "resources/PropertyList.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

class kora_GameLayer;
// The play screen built last, for its cells and its result dialog; null when none lives.
extern kora_GameLayer* g_kora_mainlayer;

class kora_GameLayer : public eng::Layer {
public:
    static constexpr int kBoardMenuTag = 117;
    static constexpr int kTrayMenuTag = 118;
    static constexpr int kScoreLabelTag = 555;
    static constexpr int kTipHintTag = 23;
    static constexpr int kTipCostTag = 666;
    static constexpr int kUnplayableTag = 119;  // the notice on a board left empty
    static constexpr int kLevelHeaderTag = 120; // "Level N" over the board

    static eng::Ptr<kora_GameLayer> create(const PassPara& para);
    explicit kora_GameLayer(const PassPara& para);
    ~kora_GameLayer() override;
    bool init();

    // Board construction (kora_GameLayerBoard.cpp).
    void initDic();
    int getDicValueInt(const char* key) const;
    std::vector<std::string> segmentProcess(std::string term) const;
    void buildBoard();
    void randomBoxes();
    void createFlowerBox();

    // Play.
    void initSpriteBatchNode();
    void addParticle();
    void createCtrlBtns();
    void internalNextPass();
    void renew(eng::MenuItem* sender);
    void buyTip(eng::MenuItem* sender);  // the tip button: the selected blank's answer for points
    void returnMainMenu(eng::MenuItem* sender);
    void mykeyBackClicked(eng::KeyCode key);
    void addToSelectedSeqArr(ChengYu_Box* cell, int flag);
    void cleanSelected(eng::Node* sender);
    // Places the first option still in the tray that carries the cell's answer into
    // the selected blank; false when the tray holds no such option.
    bool findAnswerFromOptionBtns(ChengYu_Box* cell);
    bool checkGameFinish() const;
    void showFinishLayer();
    // The tokens of the equation line the child finished last (the one it worked along), as shown.
    std::vector<std::string> lastSolvedLine() const;
    // Moves (and if need be shrinks) the board menu so the board stands in the middle of
    // the board panel, under the level header.
    void fitBoard();
    void nextPass();
    void updateLabels();
    void updateTime(float dt);
    void showADS2();
    void showNormalTip(const char* text, eng::Vec2 position);
    void showGoodMarkDlg();

    // How often showADS2 was called since launch (all crossword screens share it).
    static int showADS2CallCount();

    std::string className() const override { return "kora_GameLayer"; }

    // A tile placed in a blank, told to the session: right when it is the cell's own
    // token, first try when the blank had never been filled on this board.
    void recordFill(const char* given, const char* expected, bool firstTry);
    CrosswordSession session;  // the level being played
    std::vector<Box*> optionBoxes;          // not owned: the tray menu keeps them
    std::vector<ChengYu_Box*> chengYuBoxes; // not owned: the board menu keeps them
    eng::StringDictionary dic;
    eng::Ptr<eng::MenuItem> renewBtn, tipBtn;
    ChengYu* curChengYu = nullptr;
    ChengYu_Box* selectedBox = nullptr;
    ChengYu_Box* firstTianKong = nullptr;
    std::vector<eng::Ptr<ChengYu>> chengYuArr;
    std::array<std::array<ChengYu_Box*, 12>, 12> boxGrid{};  // [row][col]
    bool bSmall = false;

    // The key (per child) under which it is kept that the crossword was explained.
    static constexpr const char* kCrosswordExplainedKey = "Crossword_Explained";

private:
    void explainOnce();
    void clearBoard();
    // The first option still in the tray that carries the cell's answer.
    Box* findOptionFor(const ChengYu_Box* cell) const;
};
