// The rules a finished chapter or level applies to the progress record: the score and
// stars it earns, the best result kept, the next chapter or level opened and the points
// added. Pure: they change only the record they are given and say what changed; the
// result dialogs show that and save it. Sums saturate at what the store keeps (0 to
// INT_MAX), so no total wraps around however long a child plays.
#pragma once
#include "data/UserData.h"

// Stars for a chapter score: 3 from 700, 2 from 400, 1 from 200.
int g_chapterStars(int score);
// A chapter's score: the tenths of a second left (seconds x 10 plus the tenths digit);
// below 1 is 0.
int g_chapterScore(int secondsLeft, int tenthsDigit);
// a + b, kept within 0 .. INT_MAX.
int g_addSaturated(int a, int b);

// What a finished chapter earned and changed.
struct ChapterResult {
    bool known = false;      // the grade and chapter exist; nothing else changes without
    int score = 0;           // this run's score: 0 on a game over
    int stars = 0;           // this run's stars
    int bestScore = 0;       // the chapter's best score after this run (this score if unknown)
    bool newBest = false;    // the run beat the chapter's best
    int starsGained = 0;     // stars added to the chapter's best and the grade's total
    int gradeStars = 0;      // the grade's star total after this run
    int gradeChapters = 0;   // chapters in the grade (kChaptersPerGrade if unknown)
    int openedChapter = 0;   // the chapter this run opened, or 0
    bool save = false;       // a finished (not game over) run of a known chapter is stored
};

// Records a run of `chapter` (from 1) of `grade` (from 1) that ended with `tenthsLeft`
// (see g_chapterScore) or in a game over: keeps a better score and more stars, and opens
// the next chapter when the highest open one was finished.
ChapterResult g_recordChapterResult(UserData& progress, int grade, int chapter, int tenthsLeft, bool gameOver);

// Calm mode has no clock, so its stars come from the answers right at the first try out
// of ten: 3 stars for 9 or 10 (one slip allowed: small fingers tap beside the button),
// 2 for 7 or 8, 1 for 5 or 6 (at least half), none below. With no game over a chapter
// always ends, so the next chapter opens only with at least one star: tapping at random
// does not move a child on.
int g_calmStars(int firstTryRight);

// Records a calm run: the stars go to the chapter's calm stars, apart from the timed
// best score and stars, which never change here. `score` is the first-try count,
// `bestScore` the chapter's timed best (unchanged), `starsGained` the calm stars added,
// `gradeStars` the grade's timed total.
ChapterResult g_recordCalmChapterResult(UserData& progress, int grade, int chapter, int firstTryRight);

// What a solved crossword level changed.
struct LevelResult {
    int totalPoints = 0;      // the crossword points after the level's points were added
    int openedLevel = 0;      // the level this one opened, or 0
    bool lastLevelDone = false;  // the last level was solved for the first time: no next
};

// Records that `level` was solved for `points`: adds them and opens the next level when
// the highest open one was solved.
LevelResult g_recordLevelResult(UserData& progress, int level, int points);
