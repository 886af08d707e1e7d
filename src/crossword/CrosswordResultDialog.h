// The crossword result dialog: shows what the solved level earned (see
// CrosswordSession::finish): the level, the time, the accuracy, the points earned and the
// new total with up to three stars. Its buttons replay, go on (unless the last level was
// solved), leave, rate and share. Modal: it claims every touch.
#pragma once
#include "common/ModalDialogLayer.h"
#include "crossword/CrosswordSession.h"

class CrosswordResultDialog : public ModalDialogLayer {
public:
    static constexpr int kPanelTag = 1234;
    static constexpr int kSolvedLineTag = 1235;  // the solved equation's cells

    static eng::Ptr<CrosswordResultDialog> create(const CrosswordOutcome& outcome);
    explicit CrosswordResultDialog(const CrosswordOutcome& outcome)
        : outcome(outcome), para(this->outcome.run), score(outcome.earned.score), starNum(outcome.earned.starNum),
          lastLevelDone(outcome.lastLevelDone) {}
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

    const CrosswordOutcome outcome;
    const LevelRun& para;  // how the level was played (outcome.run)
    const int score;                   // the level's points
    const int starNum;
    const bool lastLevelDone;

private:
    void addRows(eng::Node* panel);
    void addSolvedLine(eng::Node* panel);
    void afterEntry();

    long followUpDraw = 0;
    bool movingOn = false;
};
