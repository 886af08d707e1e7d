// The result dialog that closes every chapter: it shows what the finished run earned (see
// QuizSession::finish): time, mistakes, score, best score and the grade's star total
// sliding in one after another, and the stars. The game-over form offers only a restart.
// A calm round (no clock) shows its stars and the answers right at the first try, on a
// board of one row. It claims every touch while it is open.
#pragma once
#include "common/ModalDialogLayer.h"
#include "quiz/QuizSession.h"

constexpr int kFinishPanelTag = 1234;
constexpr int kFinishMascotTag = 1001;

class QuizResultDialog : public ModalDialogLayer {
public:
    static eng::Ptr<QuizResultDialog> create(const QuizOutcome& outcome);
    explicit QuizResultDialog(const QuizOutcome& outcome) : outcome(outcome), para(this->outcome.run) {}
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
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "FinishDlgLayer"; }

    const QuizOutcome outcome;
    const ChapterRun& para;  // how the run ended (outcome.run)
    int score = 0;
    int starCount = 0;

private:
    void addRow(eng::Node* panel, const char* caption, const char* word, float y);
    eng::Node* addNumber(eng::Node* panel, const std::string& text, float y);
    void slideIn(eng::Node* node, float delay);
    void afterPanelArrived(bool mayAskForRating);
};
