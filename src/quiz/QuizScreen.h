// The quiz play screen: the top bar with the back button, the clock and the question
// counter, the mistake marks, and the chapter being played. It starts a chapter (intro,
// countdown, questions), restarts it or goes on to the next one without being rebuilt,
// and opens the result dialog when the chapter ends. What the run has come to (the clock,
// the mistakes, the result) is its session's; the screen shows it.
#pragma once
#include <memory>
#include <string>

#include "common/PlayChoice.h"
#include "quiz/QuizSession.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

class Chapter;

// Tags of the play screen's children.
constexpr int kTimeLabelTag = 16;
constexpr int kCounterLabelTag = 17;
constexpr int kTenthsAnimationTag = 26;
constexpr int kTimeLossTag = 27;          // the "-15" that a wrong answer takes off the clock
constexpr int kBarClockTag = 28;          // the clock icon before the seconds
constexpr int kFirstMistakeMarkTag = 37;  // 37, 38, 39
constexpr int kIntroPictureTag = 1001;
constexpr int kChapterBadgeTag = 1002;
constexpr int kChapterTitleTag = 1003;
constexpr int kCountdownTag = 1221;

// The digit atlas: cells 48 x 60, '.', '/', '0' ... '9'.
constexpr const char* kDigitAtlas = "num.png";
constexpr int kDigitCellWidth = 48;
constexpr int kDigitCellHeight = 60;
constexpr char kDigitFirstChar = ',';  // cells: ',' '-' '.' '/' '0' ... '9'

// The top bar, left to right: the back button, the clock (an icon, the seconds, a decimal
// point and the running tenths), the question counter and the mistake marks at x 600-700.
// The seconds and the counter stand on one baseline, clear of the screen's top edge and of
// the marks.
// The digits' cells end at 1274, the back button's top: a redraw of the running tenths then
// spans the button's whole height and never cuts through its (scaled) picture.
constexpr float kBarBaseline = 1226;   // lower edge of the digit cells
constexpr float kBarDigitScale = 0.8f;
constexpr float kBarTenthsScale = 0.8f;
constexpr float kBarClockIconX = 124;
constexpr float kBarSecondsX = 152;    // left edge of the seconds
constexpr float kBarCounterX = 486;    // centre of the counter

class QuizScreen : public eng::Layer {
public:
    static eng::Ptr<QuizScreen> create(const PlayChoice& para);
    // The play screen of a grade with no chapter started, for showing single questions.
    static eng::Ptr<QuizScreen> createForPreview(int grade);
    explicit QuizScreen(const PlayChoice& para);
    ~QuizScreen() override;
    bool init();

    void startPlay();
    void restart(eng::MenuItem* sender);
    void playNext();
    void returnUp(eng::MenuItem* sender);
    void returnMainMenu(eng::MenuItem* sender);
    void onBackKey(eng::KeyCode key);

    void updateTime(float dt);
    void countDown(float dt);
    // The number the countdown's picture of `step` (1 to 3) shows: 3, 2, 1.
    static int countdownShown(int step);
    void startClock();  // one tick now, then one every second
    void stopClock();
    // Holds the running clock where it is (the moment a right answer is shown) and lets it
    // go on from there: the second in progress keeps what was left of it. Nothing happens
    // to a clock that is not running.
    void pauseClock();
    void resumeClock();
    void runTenths();
    void showMistakeMark();
    void showTimeLoss();
    void placeTenths();
    void showResult();
    void showGameOver();
    void showRatingPrompt();

    // Shows one question of a class as play would show it (the gallery); false when the
    // class is not registered.
    bool previewQuestion(const std::string& className, int argument);

    // Asks the host for an advertisement on every second call since launch. The counter
    // is program-wide and counts every call, sent or not.
    static void maybeShowAd();
    static int adCallCount();
    static void resetAdPacing();  // tests: back to the state at launch
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "GameLayer"; }

    // The run being played: grade and chapter, the clock, the mistakes. Calm mode (the
    // child's profile, read when the screen is made): no clock, no time penalty, no game
    // over, stars from first-try answers. A practice round keeps its answers, no stars.
    QuizSession session;
    std::unique_ptr<Chapter> chapter;
    int countdownStep = 1;
    std::vector<std::string> practiceKinds;  // the classes a practice round asks
    eng::Ptr<eng::ImageMenuItem> backButton;

private:
    void openResultDialog(bool gameOver);

    bool startsChapter_ = true;
    double lastTickAt_ = 0;            // the director's clock at the last tick of the chapter clock
    double pausedIntoSecond_ = -1;     // how far into its second the clock was held; -1 when not held
};

// The quiz play screen built last, for its result dialog. Cleared when that screen goes,
// so it never points to a freed screen.
extern QuizScreen* g_quizScreen;
