// One run of a quiz chapter, kept apart from the screens that show it: the clock, the
// mistakes, the answers right at the first try, calm mode and practice. The play screen
// tells it what happened (a second passed, a question came up, a button was tapped) and
// shows what it answers; finish() applies the result rules, saves and flushes, and says
// what changed for the result dialog to show. It knows no scene, so it is tested alone.
#pragma once
#include <string>

#include "data/AnswerHistory.h"
#include "data/ResultRules.h"

constexpr int kGradeOneSeconds = 120;   // the clock of a grade 1 chapter
constexpr int kOtherGradeSeconds = 180;  // and of every other
constexpr int kWrongAnswerPenaltySeconds = 15;
constexpr int kMistakesThatEndAChapter = 3;

// How a chapter run ended: what its result is worked out from.
struct ChapterRun {
    int grade = 1;
    int chapterIndex = 1;
    int mistakeCount = 0;
    int timeLeft = 0;  // seconds, never below 0
    bool isGameOver = false;
    bool calm = false;        // a calm run: stars from first-try answers, no clock
    int firstTryRight = 0;    // questions answered right at the first tap
};

// What a finished run earned and changed: what the result dialog shows.
struct QuizOutcome {
    ChapterRun run;
    int tenths = 0;        // the tenths digit of the time shown ("87.4"); 0 with no time left
    ChapterResult result;  // score, stars, best score, the grade's stars, the chapter opened
};

// What one tap on an answer button leads to.
struct QuizAnswer {
    bool right = false;
    bool firstTry = false;    // the question's first answer
    int secondsLost = 0;      // taken off the clock (none when right, or in calm mode)
    bool gameOver = false;    // the chapter ends with this answer
    bool kept = false;        // the answer went into the history
    AnswerRecord record;      // what was kept
};

// One second of the chapter's clock.
struct QuizTick {
    int timeLeft = 0;    // what the clock shows now
    bool timeUp = false; // the clock had nothing left: the chapter is over
};

class QuizSession {
public:
    // `chapter` counts from 1; a practice round has none (0), so the rules store nothing.
    QuizSession(int grade, int chapter, bool calm, bool practice);

    int grade() const { return grade_; }
    int chapter() const { return chapter_; }
    bool calm() const { return calm_; }
    bool practice() const { return practice_; }
    int timeLeft() const { return timeLeft_; }
    int mistakes() const { return mistakes_; }
    int firstTryRight() const { return firstTryRight_; }
    int secondsAllowed() const { return grade_ == 1 ? kGradeOneSeconds : kOtherGradeSeconds; }

    // The timed game for this run, whoever plays (the gallery's boards show their clock).
    void playTimed() { calm_ = false; }
    // A fresh run of the chapter: the whole clock, no mistakes, nothing finished.
    void begin();
    // Moves on to the next chapter of the grade and begins it; false past the last one.
    bool beginNextChapter();

    QuizTick tick();
    // A question of class `kind` came up at `elapsed` (the screen's clock, in seconds).
    void questionShown(const std::string& kind, double elapsed);
    // The child tapped a button showing `given`, right or not, at `elapsed`. Keeps the
    // answer in the history (a question shown outside a chapter, with no kind, is not).
    QuizAnswer answer(const std::string& given, bool right, double elapsed);

    // Ends the run: draws the tenths digit, applies the result rules, saves and flushes.
    // Asked again before begin(), it changes nothing and answers the same.
    QuizOutcome finish(bool gameOver);
    // The same for a run described from outside (the result dialog's tests, the tools).
    static QuizOutcome finishRun(const ChapterRun& run);

private:
    int grade_;
    int chapter_;
    bool calm_;
    bool practice_;
    int timeLeft_ = 0;
    int mistakes_ = 0;
    int firstTryRight_ = 0;
    // The question on screen.
    std::string kind_;
    int wrongTaps_ = 0;
    double shownAt_ = 0;
    bool finished_ = false;
    QuizOutcome outcome_;
};
