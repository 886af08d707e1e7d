#include "quiz/QuizSession.h"

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "data/FlushProgress.h"
#include "data/Profiles.h"
#include "data/UserData.h"

QuizSession::QuizSession(int grade, int chapter, bool calm, bool practice)
    : grade_(grade), chapter_(practice ? 0 : chapter), calm_(calm), practice_(practice) {
    begin();
}

void QuizSession::begin() {
    timeLeft_ = secondsAllowed();
    mistakes_ = 0;
    firstTryRight_ = 0;
    kind_.clear();
    wrongTaps_ = 0;
    shownAt_ = 0;
    finished_ = false;
    outcome_ = {};
}

bool QuizSession::beginNextChapter() {
    ++chapter_;
    if (chapter_ > g_chaptersInGrade(grade_)) return false;
    begin();
    return true;
}

QuizTick QuizSession::tick() {
    int before = timeLeft_;
    timeLeft_ = before - 1;
    // The clock ends the chapter one second after it showed 0.
    if (before < 1) {
        timeLeft_ = 0;
        return {0, true};
    }
    return {timeLeft_, false};
}

void QuizSession::questionShown(const std::string& kind, double elapsed) {
    kind_ = kind;
    wrongTaps_ = 0;
    shownAt_ = elapsed;
}

QuizAnswer QuizSession::answer(const std::string& given, bool right, double elapsed) {
    QuizAnswer a;
    a.right = right;
    a.firstTry = wrongTaps_ == 0;

    AnswerRecord& r = a.record;
    r.profile = g_currentProfile().id;
    r.at = eng::currentTimeSeconds();
    r.mode = practice_ ? AnswerMode::Practice : calm_ ? AnswerMode::Calm : AnswerMode::Quiz;
    r.grade = grade_;
    r.chapter = chapter_;
    r.kind = kind_;
    r.given = given;
    r.correct = right;
    r.firstTry = a.firstTry;
    r.seconds = elapsed - shownAt_;
    // A question shown outside a chapter (the gallery) has no kind: nothing to keep.
    if (!kind_.empty()) {
        g_answerHistory().record(r);
        a.kept = true;
    }

    if (right) {
        if (a.firstTry) ++firstTryRight_;
        return a;
    }
    ++wrongTaps_;
    // In calm mode a mistake costs no time and never ends the chapter; it still counts.
    if (!calm_) {
        a.secondsLost = kWrongAnswerPenaltySeconds;
        timeLeft_ = std::max(0, timeLeft_ - kWrongAnswerPenaltySeconds);
    }
    ++mistakes_;
    a.gameOver = !calm_ && (timeLeft_ < 1 || mistakes_ >= kMistakesThatEndAChapter);
    return a;
}

QuizOutcome QuizSession::finish(bool gameOver) {
    if (finished_) return outcome_;
    ChapterRun run;
    run.grade = grade_;
    run.chapterIndex = chapter_;
    run.mistakeCount = mistakes_;
    run.timeLeft = std::max(0, timeLeft_);
    run.isGameOver = gameOver;
    run.calm = calm_;
    run.firstTryRight = firstTryRight_;
    outcome_ = finishRun(run);
    finished_ = true;
    return outcome_;
}

QuizOutcome QuizSession::finishRun(const ChapterRun& run) {
    QuizOutcome out;
    out.run = run;
    out.tenths = static_cast<int>(lrand48() % 10);  // drawn in every case
    if (run.timeLeft == 0) out.tenths = 0;
    // An unknown grade or chapter changes nothing. A calm run has no clock: it is judged
    // by the answers right at the first try.
    out.result = run.calm ? g_recordCalmChapterResult(g_userData, run.grade, run.chapterIndex, run.firstTryRight)
                          : g_recordChapterResult(g_userData, run.grade, run.chapterIndex,
                                                  g_chapterScore(run.timeLeft, out.tenths), run.isGameOver);
    if (out.result.save) g_saveChapterProgress(run.grade, run.chapterIndex);
    g_flushProgress(out.result.save);
    return out;
}
