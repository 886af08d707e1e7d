#include "data/ResultRules.h"

#include <climits>

int g_chapterStars(int score) { return score >= 700 ? 3 : score >= 400 ? 2 : score >= 200 ? 1 : 0; }

int g_chapterScore(int secondsLeft, int tenthsDigit) {
    if (secondsLeft < 0) return 0;
    if (secondsLeft > (INT_MAX - tenthsDigit) / 10) return INT_MAX;
    int s = secondsLeft * 10 + tenthsDigit;
    return s < 1 ? 0 : s;
}

int g_addSaturated(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return sum < 0 ? 0 : sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

namespace {
// The grade and chapter a run was played in, with the result's sizes filled in; null
// members when they do not exist (the result is then not `known`).
struct ChapterPlace {
    GradeProgress* stage = nullptr;
    ChapterProgress* saved = nullptr;
};

ChapterPlace findChapter(UserData& progress, int grade, int chapter, ChapterResult& r) {
    r.gradeChapters = kChaptersPerGrade;
    if (grade < 1 || grade > static_cast<int>(progress.stages.size())) return {};
    GradeProgress& stage = progress.stages[grade - 1];
    r.gradeChapters = static_cast<int>(stage.chapters.size());
    r.gradeStars = stage.starNum;
    if (chapter < 1 || chapter > r.gradeChapters) return {};
    r.known = true;
    return {&stage, &stage.chapters[chapter - 1]};
}
}  // namespace

ChapterResult g_recordChapterResult(UserData& progress, int grade, int chapter, int tenthsLeft, bool gameOver) {
    ChapterResult r;
    r.score = gameOver ? 0 : (tenthsLeft < 1 ? 0 : tenthsLeft);
    r.stars = g_chapterStars(r.score);
    r.bestScore = r.score;
    ChapterPlace place = findChapter(progress, grade, chapter, r);
    if (!place.saved) return r;
    GradeProgress& stage = *place.stage;
    ChapterProgress& saved = *place.saved;

    r.newBest = saved.bestScore < r.score;
    if (r.newBest) saved.bestScore = r.score;
    r.bestScore = saved.bestScore;
    if (saved.starNum < r.stars) {
        r.starsGained = r.stars - saved.starNum;
        stage.starNum = g_addSaturated(stage.starNum, r.starsGained);
        saved.starNum = r.stars;
    }
    r.gradeStars = stage.starNum;
    if (gameOver) return r;
    if (chapter == stage.openChapters && chapter < r.gradeChapters) {
        stage.openChapters = chapter + 1;
        r.openedChapter = chapter + 1;
    }
    r.save = true;
    return r;
}

int g_calmStars(int firstTryRight) {
    return firstTryRight >= 9 ? 3 : firstTryRight >= 7 ? 2 : firstTryRight >= 5 ? 1 : 0;
}

ChapterResult g_recordCalmChapterResult(UserData& progress, int grade, int chapter, int firstTryRight) {
    ChapterResult r;
    r.score = firstTryRight < 0 ? 0 : firstTryRight;
    r.stars = g_calmStars(r.score);
    ChapterPlace place = findChapter(progress, grade, chapter, r);
    if (!place.saved) return r;
    GradeProgress& stage = *place.stage;
    ChapterProgress& saved = *place.saved;
    r.bestScore = saved.bestScore;
    if (saved.calmStars < r.stars) {
        r.starsGained = r.stars - saved.calmStars;
        saved.calmStars = r.stars;
    }
    if (r.stars > 0 && chapter == stage.openChapters && chapter < r.gradeChapters) {
        stage.openChapters = chapter + 1;
        r.openedChapter = chapter + 1;
    }
    r.save = true;
    return r;
}

LevelResult g_recordLevelResult(UserData& progress, int level, int points) {
    LevelResult r;
    progress.crosswordPoints = g_addSaturated(progress.crosswordPoints, points);
    r.totalPoints = progress.crosswordPoints;
    if (level == progress.openCrosswordLevel) {
        r.lastLevelDone = progress.openCrosswordLevel == kKoraLevelCount;
        progress.openCrosswordLevel += 1;
        if (!r.lastLevelDone) r.openedLevel = progress.openCrosswordLevel;
    }
    return r;
}
