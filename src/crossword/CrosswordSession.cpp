#include "crossword/CrosswordSession.h"

#include <algorithm>

#include "base/Clock.h"
#include "data/FlushProgress.h"
#include "data/Profiles.h"
#include "data/ResultRules.h"
#include "data/UserData.h"

namespace {

int accuracyPoints(float a) {
    if (a == 100.0f) return 3;
    if (a >= 90.0f && a < 100.0f) return 2;
    if (a > 80.0f && a < 90.0f) return 1;
    return 0;
}

// Seconds a level of this size should take: ten a blank at first, more on later maps.
int timeAllowance(int level, int blanks) {
    int perBlank = level <= 50 ? 10 : level <= 150 ? 20 : level <= 200 ? 30 : 10;
    return blanks * perBlank;
}

}  // namespace

CrosswordSession::CrosswordSession(int level) : level_(level < 1 ? 1 : level) {}

void CrosswordSession::begin(double elapsed) {
    blanks_ = 0;
    fills_ = 0;
    seconds_ = 0;
    lastFillAt_ = elapsed;
}

void CrosswordSession::moveToLevel(int level) { level_ = level < 1 ? 1 : level; }

void CrosswordSession::moveToNextLevel() {
    ++level_;
    // After the last level the map has nothing further: start again from level 1.
    if (level_ > kKoraLevelCount) level_ = 1;
}

bool CrosswordSession::tick() { return ++seconds_ == 1; }

AnswerRecord CrosswordSession::fill(const std::string& given, const std::string& expected, bool firstTry,
                                    double elapsed) {
    ++fills_;
    AnswerRecord a;
    a.profile = g_currentProfile().id;
    a.at = eng::currentTimeSeconds();
    a.mode = AnswerMode::Crossword;
    a.chapter = level_;
    a.kind = "crossword";
    a.given = given;
    a.correct = given == expected;
    a.firstTry = firstTry;
    a.seconds = elapsed - lastFillAt_;
    lastFillAt_ = elapsed;
    g_answerHistory().record(a);
    return a;
}

int CrosswordSession::points() const { return g_userData.crosswordPoints; }

bool CrosswordSession::canPayForTip() const { return points() >= kTipCost; }

void CrosswordSession::payForTip() {
    g_userData.crosswordPoints -= kTipCost;
    g_saveCrosswordProgress();
}

CrosswordOutcome CrosswordSession::finish() const {
    LevelRun run;
    run.level = level_;
    run.fillCount = fills_;
    run.blankCount = blanks_;
    run.secondsTaken = std::max(0, seconds_);
    return finishRun(run);
}

CrosswordOutcome CrosswordSession::finishRun(const LevelRun& run) {
    CrosswordOutcome out;
    out.run = run;
    out.earned = score(run);
    LevelResult changed = g_recordLevelResult(g_userData, run.level, out.earned.score);
    out.totalPoints = changed.totalPoints;
    out.openedLevel = changed.openedLevel;
    out.lastLevelDone = changed.lastLevelDone;
    g_writeCrosswordProgress();
    g_flushProgress(true);
    return out;
}

LevelScore CrosswordSession::score(const LevelRun& run) {
    LevelScore out;
    // No placement at all (a board without blanks) counts as nothing to measure.
    out.accuracy = run.fillCount > 0 ? float(run.blankCount) / float(run.fillCount) * 100.0f : 0.0f;
    int allowance = timeAllowance(run.level, run.blankCount);
    int speed = run.secondsTaken < allowance / 2 ? 2 : run.secondsTaken < allowance ? 1 : 0;
    out.score = accuracyPoints(out.accuracy) + speed;
    out.starNum = out.score == 0 ? 0 : out.score <= 2 ? 1 : out.score <= 4 ? 2 : 3;
    return out;
}
