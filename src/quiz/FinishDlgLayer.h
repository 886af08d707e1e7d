// The result dialog that closes every chapter: it turns the seconds left into a score and
// zero to three stars, shows time, mistakes, score, best score and the grade's star total
// sliding in one after another, keeps a better result in the progress record, opens the
// next chapter and saves. The game-over form scores 0, offers only a restart and saves
// nothing. A calm round (no clock) shows its stars and the answers right at the first
// try, on a board of one row. It claims every touch while it is open.
#pragma once
#include "common/ModalDialogLayer.h"

struct FINISH_DLG_PARA {
    int grade = 1;
    int chapterIndex = 1;
    int mistakeCount = 0;
    int timeLeft = 0;  // seconds, never below 0
    bool isGameOver = false;
    bool calm = false;        // a calm run: stars from first-try answers, no clock
    int firstTryRight = 0;    // questions answered right at the first tap
};

constexpr int kFinishPanelTag = 1234;
constexpr int kFinishMascotTag = 1001;

class FinishDlgLayer : public ModalDialogLayer {
public:
    static eng::Ptr<FinishDlgLayer> create(const FINISH_DLG_PARA& para);
    explicit FinishDlgLayer(const FINISH_DLG_PARA& para) : para(para) {}
    bool init();

    void restart(eng::MenuItem* sender);
    void nextGame(eng::MenuItem* sender);
    void jumpToTitle(eng::MenuItem* sender);
    void toMarket(eng::MenuItem* sender);
    void toShare(eng::MenuItem* sender);
    void starAnimation(int stars);
    void starBurst();
    void addComfortingMascot(eng::Node* panel);

    void onEnter() override;
    void onExit() override;

    FINISH_DLG_PARA para;
    int score = 0;
    int starCount = 0;

private:
    void addRow(eng::Node* panel, const char* caption, const char* word, float y);
    eng::Node* addNumber(eng::Node* panel, const std::string& text, float y);
    void slideIn(eng::Node* node, float delay);
    void afterPanelArrived(bool mayAskForRating);
};
