// The player's progress: one record for the whole run, filled with defaults at launch,
// overwritten from the settings store and written back piecemeal by the screens that
// change it (they edit g_userData themselves and then call the matching save).
#pragma once
#include <string>
#include <vector>

// Grades 1 and 2, then the skills section, stored as grade 3 with the same keys.
constexpr int kGradeCount = 3;
constexpr int kChaptersPerGrade = 27;  // every section has as many
constexpr int kSkillsGrade = 3;

// How many chapters a grade has (grade counts from 1; 0 for a grade that does not exist).
constexpr int g_chaptersInGrade(int grade) {
    return grade >= 1 && grade <= kGradeCount ? kChaptersPerGrade : 0;
}
constexpr int kMaxChapterStars = 3;
constexpr int kKoraLevelCount = 200;  // openCrosswordLevel may be one past it: every level solved

// One chapter of a grade.
struct ChapterProgress {
    int bestScore = 0;
    int starNum = 0;    // best star count, 0 to 3
    std::string title;  // from the string dictionary, never stored
    int calmStars = 0;  // best stars of calm mode (no clock), kept apart; 0 to 3
};

// One grade: its chapters (chapter 1 first), how many are open, and its star total.
struct GradeProgress {
    std::vector<ChapterProgress> chapters;
    int openChapters = 1;  // chapters 1 .. openChapters may be played
    int starNum = 0;            // sum of the chapters' best stars, 0 to 3 per chapter
};

struct UserData {
    std::vector<GradeProgress> stages;  // grade 1 first
    bool ratingAccepted = false;          // the player accepted the rating prompt
    int openCrosswordLevel = 1;                // highest open crossword level
    int crosswordPoints = 50;                 // crossword points
};

extern UserData g_userData;

// Every grade's chapters empty, chapter 1 open, level 1 with 50 points.
void g_setDefaultUserData();
// The quiz progress (if any was stored), the chapter titles and the rating flag.
void g_readUserData();
// The chapter titles alone, from the string dictionary (after the language changed).
void g_readChapterTitles();
// The crossword progress, if any was stored.
void g_readCrosswordProgress();
// Writes one chapter and its grade (grade and chapter count from 1); does not flush.
void g_saveChapterProgress(int grade, int chapter);
// Writes the crossword progress; does not flush.
void g_writeCrosswordProgress();
// Writes the crossword progress and flushes the store (points spent or earned in play).
void g_saveCrosswordProgress();
// Writes the rating flag and flushes the store.
void g_saveGoodMarkFlag();
