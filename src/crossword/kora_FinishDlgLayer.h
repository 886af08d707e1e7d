// The crossword result dialog: shows the level, the time, the accuracy, the points
// earned and the new total with up to three stars; adds the points, opens the next
// level when the highest open one was solved and stores the progress. Its buttons
// replay, go on, leave, rate and share. Modal: it claims every touch.
#pragma once
#include "crossword/KORA_FINISH_DLG_PARA.h"
#include "common/ModalDialogLayer.h"

class kora_FinishDlgLayer : public ModalDialogLayer {
public:
    static constexpr int kPanelTag = 1234;
    static constexpr int kSolvedLineTag = 1235;  // the solved equation's cells

    static eng::Ptr<kora_FinishDlgLayer> create(const KORA_FINISH_DLG_PARA& para);
    explicit kora_FinishDlgLayer(const KORA_FINISH_DLG_PARA& para) : para(para) {}
    bool init();

    void starAnimation(int starNum);
    void onEnter() override;
    void onExit() override;

    void restart(eng::MenuItem* sender);
    void nextGame(eng::MenuItem* sender);
    void jumpToTitle(eng::MenuItem* sender);
    void toMarket(eng::MenuItem* sender);
    void toShare(eng::MenuItem* sender);

    std::string className() const override { return "kora_FinishDlgLayer"; }

    KORA_FINISH_DLG_PARA para;
    int score = 0;
    int starNum = 0;
    bool lastLevelDone = false;

private:
    void addRows(eng::Node* panel, float accuracy);
    void addSolvedLine(eng::Node* panel);
    void afterEntry();

    long followUpDraw = 0;
    bool movingOn = false;
};
