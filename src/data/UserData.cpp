// Reading and writing g_userData through the settings store. Every number read back is
// checked against the range the screens rely on: a damaged or hand-edited file must not
// open chapter 40 or show seven stars, so such a value is repaired and logged.
#include "data/UserData.h"

#include <climits>
#include <cstdio>

#include "common/StringDictionary.h"
#include "base/Log.h"
#include "data/Profiles.h"
#include "data/SkillsChapterOrder.h"
#include "storage/Settings.h"

UserData g_userData;

namespace {

constexpr const char* kQuizExistsKey = "Torvi_Data_Existed";
constexpr const char* kKoraExistsKey = "Torvi_Data_Existed_kora";
constexpr const char* kGoodMarkKey = "GoodMark_Flag";
constexpr const char* kKoraPassKey = "kora_passNum";
constexpr const char* kKoraScoreKey = "kora_Score";

std::string chapterKey(int grade, int chapter, const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d_%d_%s", grade, chapter, what);
    return g_profileKey(buf);
}

std::string gradeKey(int grade, const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d_%s", grade, what);
    return g_profileKey(buf);
}

std::string titleKey(int grade, int chapter) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "question_title_%d_%d", grade, chapter);
    return buf;
}

eng::Settings& store() { return eng::Settings::instance(); }

int readInt(const std::string& key, int defaultValue, int lowest, int highest) {
    int value = store().getInt(key, defaultValue);
    int repaired = value < lowest ? lowest : value > highest ? highest : value;
    if (repaired != value)
        eng::logWarning("stored value \"" + key + "\" was " + std::to_string(value) + ", repaired to " +
                        std::to_string(repaired));
    return repaired;
}

}  // namespace

void g_setDefaultUserData() {
    g_userData.stages.clear();
    for (int g = 0; g < kGradeCount; ++g) {
        GradeProgress stage;
        stage.chapters.assign(size_t(g_chaptersInGrade(g + 1)), ChapterProgress{});
        g_userData.stages.push_back(std::move(stage));
    }
    g_userData.ratingAccepted = false;
    g_userData.openCrosswordLevel = 1;
    g_userData.crosswordPoints = 50;
}

void g_readUserData() {
    const bool stored = store().getBool(g_profileKey(kQuizExistsKey), false);
    if (stored) g_repairSkillsChapterOrder();
    for (size_t gi = 0; gi < g_userData.stages.size(); ++gi) {
        GradeProgress& stage = g_userData.stages[gi];
        const int g = static_cast<int>(gi) + 1;
        for (size_t ci = 0; ci < stage.chapters.size(); ++ci) {
            ChapterProgress& chapter = stage.chapters[ci];
            const int c = static_cast<int>(ci) + 1;
            if (stored) {
                chapter.starNum = readInt(chapterKey(g, c, "StarNum"), 0, 0, kMaxChapterStars);
                chapter.bestScore = readInt(chapterKey(g, c, "BestScore"), 0, 0, INT_MAX);
                chapter.calmStars = readInt(chapterKey(g, c, "CalmStarNum"), 0, 0, kMaxChapterStars);
            }
        }
        if (stored) {
            const int chapters = static_cast<int>(stage.chapters.size());
            stage.openChapters = readInt(gradeKey(g, "EnableQuestionNum"), 1, 1, chapters);
            stage.starNum = readInt(gradeKey(g, "StarNum"), 0, 0, chapters * kMaxChapterStars);
        }
    }
    g_userData.ratingAccepted = store().getBool(g_profileKey(kGoodMarkKey), false);
    g_readChapterTitles();
}

void g_readChapterTitles() {
    for (size_t gi = 0; gi < g_userData.stages.size(); ++gi) {
        std::vector<ChapterProgress>& chapters = g_userData.stages[gi].chapters;
        for (size_t ci = 0; ci < chapters.size(); ++ci) {
            // A title missing from the dictionary leaves the chapter's title as it was.
            const std::string key = titleKey(static_cast<int>(gi) + 1, static_cast<int>(ci) + 1);
            if (const std::string* title = g_findString(key)) chapters[ci].title = *title;
        }
    }
}

void g_readCrosswordProgress() {
    if (!store().getBool(g_profileKey(kKoraExistsKey), false)) return;  // never played: keep the 50 starting points
    g_userData.openCrosswordLevel = readInt(g_profileKey(kKoraPassKey), 1, 1, kKoraLevelCount + 1);
    g_userData.crosswordPoints = readInt(g_profileKey(kKoraScoreKey), 0, 0, INT_MAX);
    g_userData.ratingAccepted = store().getBool(g_profileKey(kGoodMarkKey), false);
}

void g_saveChapterProgress(int grade, int chapter) {
    if (grade < 1 || grade > static_cast<int>(g_userData.stages.size()) || chapter < 1 ||
        chapter > static_cast<int>(g_userData.stages[grade - 1].chapters.size())) {
        eng::logError("cannot save chapter " + std::to_string(chapter) + " of grade " + std::to_string(grade) +
                      ": there is no such chapter");
        return;
    }
    const GradeProgress& stage = g_userData.stages[grade - 1];
    const ChapterProgress& saved = stage.chapters[chapter - 1];
    store().setBool(g_profileKey(kQuizExistsKey), true);
    g_markSkillsChapterOrder();
    store().setInt(chapterKey(grade, chapter, "StarNum"), saved.starNum);
    store().setInt(chapterKey(grade, chapter, "BestScore"), saved.bestScore);
    if (saved.calmStars > 0) store().setInt(chapterKey(grade, chapter, "CalmStarNum"), saved.calmStars);
    store().setInt(gradeKey(grade, "EnableQuestionNum"), stage.openChapters);
    store().setInt(gradeKey(grade, "StarNum"), stage.starNum);
}

void g_writeCrosswordProgress() {
    store().setBool(g_profileKey(kKoraExistsKey), true);
    store().setInt(g_profileKey(kKoraPassKey), g_userData.openCrosswordLevel);
    store().setInt(g_profileKey(kKoraScoreKey), g_userData.crosswordPoints);
}

void g_saveCrosswordProgress() {
    g_writeCrosswordProgress();
    store().flush();
}

void g_saveGoodMarkFlag() {
    store().setBool(g_profileKey(kGoodMarkKey), g_userData.ratingAccepted);
    store().flush();
}
