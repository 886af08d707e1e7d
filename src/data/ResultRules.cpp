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

ChapterResult g_recordChapterResult(UserData& progress, int grade, int chapter, int tenthsLeft, bool gameOver) {
    ChapterResult r;
    r.score = gameOver ? 0 : (tenthsLeft < 1 ? 0 : tenthsLeft);
    r.stars = g_chapterStars(r.score);
    r.bestScore = r.score;
    r.gradeChapters = kChaptersPerGrade;
    if (grade < 1 || grade > static_cast<int>(progress.stages.size())) return r;
    StageSavaData& stage = progress.stages[grade - 1];
    r.gradeChapters = static_cast<int>(stage.chapters.size());
    r.gradeStars = stage.starNum;
    if (chapter < 1 || chapter > r.gradeChapters) return r;
    QuestionSaveData& saved = stage.chapters[chapter - 1];
    r.known = true;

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
    if (chapter == stage.enableQuestionNum && chapter < r.gradeChapters) {
        stage.enableQuestionNum = chapter + 1;
        r.openedChapter = chapter + 1;
    }
    r.save = true;
    return r;
}

LevelResult g_recordLevelResult(UserData& progress, int level, int points) {
    LevelResult r;
    progress.koraScore = g_addSaturated(progress.koraScore, points);
    r.totalPoints = progress.koraScore;
    if (level == progress.koraPassNum) {
        r.lastLevelDone = progress.koraPassNum == kKoraLevelCount;
        progress.koraPassNum += 1;
        if (!r.lastLevelDone) r.openedLevel = progress.koraPassNum;
    }
    return r;
}
