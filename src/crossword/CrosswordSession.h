// One crossword level being played, kept apart from the board that shows it: the level,
// the blanks, the tiles placed, the seconds taken and the points a tip costs. The board
// tells it what happened (a second passed, a tile went into a blank, a tip was asked for)
// and shows what it answers; finish() scores the level, applies the result rules, saves
// and flushes, and says what changed for the result dialog to show. It knows no scene, so
// it is tested alone.
#pragma once
#include <string>

#include "data/AnswerHistory.h"

// How a level's play ended: what its result is worked out from.
struct LevelRun {
    int level = 1;          // the level just solved
    int fillCount = 0;      // option placements made on the board (taps and tips)
    int blankCount = 0;  // blanks on the board
    int secondsTaken = 0;    // seconds taken, never negative
};

// The points and stars a solved level earns.
struct LevelScore {
    float accuracy = 0;  // percent of placements that were needed: 100 when none was undone
    int score = 0;       // points for the level, 0-5
    int starNum = 0;     // 0-3
};

// What a solved level earned and changed: what the result dialog shows.
struct CrosswordOutcome {
    LevelRun run;
    LevelScore earned;
    int totalPoints = 0;         // the crossword points with the level's added
    int openedLevel = 0;         // the level this one opened, or 0
    bool lastLevelDone = false;  // the last level was solved for the first time: no next
};

class CrosswordSession {
public:
    static constexpr int kTipCost = 2;  // points

    explicit CrosswordSession(int level);

    int level() const { return level_; }
    int blanks() const { return blanks_; }
    int fills() const { return fills_; }
    int seconds() const { return seconds_; }

    // A fresh board of the level at `elapsed` (the screen's clock, in seconds): no blanks
    // counted yet, no tiles placed, no seconds taken.
    void begin(double elapsed);
    // Another level (from 1; the board is built anew); begin() follows.
    void moveToLevel(int level);
    // The level after this one; after the last, level 1 again.
    void moveToNextLevel();
    // The board being built has one more blank.
    void countBlank() { ++blanks_; }

    // One second of play; true for the first.
    bool tick();
    // A tile `given` went into a blank whose token is `expected`, at `elapsed`; firstTry
    // when the blank had never been filled on this board. Keeps it in the answer history
    // and answers what was kept.
    AnswerRecord fill(const std::string& given, const std::string& expected, bool firstTry, double elapsed);

    // The child's crossword points (the board shows them beside the tip button).
    int points() const;
    // The child has the points a tip costs.
    bool canPayForTip() const;
    // Takes them and saves at once (a tip is not given back when the level is left).
    void payForTip();

    // The level is solved: scores it, adds the points, opens the next level when this was
    // the highest open one, saves and flushes.
    CrosswordOutcome finish() const;
    // The same for a level's play described from outside (the result dialog's tests).
    static CrosswordOutcome finishRun(const LevelRun& run);
    // Accuracy points (placements needed against placements made) plus speed points
    // against a time allowance that grows with the level, and the stars they give.
    static LevelScore score(const LevelRun& run);

private:
    int level_;
    int blanks_ = 0;
    int fills_ = 0;
    int seconds_ = 0;
    double lastFillAt_ = 0;  // the board's start or its last filling
};
