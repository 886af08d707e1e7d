#include "data/SkillsChapterOrder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Log.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "storage/Settings.h"

namespace {

// kToday[old - 1] is the number today of the chapter that was `old` in the first order.
constexpr int kToday[kChaptersPerGrade] = {1,  2,  3,  4,  7,  6,  20, 10, 23, 9,  5,  12, 8, 11,
                                           13, 17, 19, 18, 21, 22, 15, 25, 14, 24, 26, 27, 16};

constexpr const char* kChapterValues[] = {"StarNum", "BestScore", "CalmStarNum"};

std::string skillsKey(int chapter, const char* what) {
    char buf[64];
    if (chapter == 0) std::snprintf(buf, sizeof buf, "%d_%s", kSkillsGrade, what);
    else std::snprintf(buf, sizeof buf, "%d_%d_%s", kSkillsGrade, chapter, what);
    return g_profileKey(buf);
}

}  // namespace

int g_skillsChapterToday(int oldChapter) {
    return oldChapter >= 1 && oldChapter <= kChaptersPerGrade ? kToday[oldChapter - 1] : 0;
}

void g_markSkillsChapterOrder() {
    eng::Settings::instance().setInt(skillsKey(0, "ChapterOrder"), kSkillsChapterOrder);
}

void g_repairSkillsChapterOrder() {
    eng::Settings& store = eng::Settings::instance();
    const std::string orderKey = skillsKey(0, "ChapterOrder");
    const int order = store.getInt(orderKey, 1);
    if (order == kSkillsChapterOrder) return;
    if (order != 1) {
        // A number no version wrote: the progress is left where it is.
        eng::logWarning("stored \"" + orderKey + "\" was " + std::to_string(order) + ", kept as today's order");
        g_markSkillsChapterOrder();
        return;
    }
    int moved = 0;
    for (const char* what : kChapterValues) {
        // Read every old value first: the numbers are a reordering of the same 27.
        bool had[kChaptersPerGrade];
        int value[kChaptersPerGrade];
        for (int c = 1; c <= kChaptersPerGrade; ++c) {
            had[c - 1] = store.has(skillsKey(c, what));
            value[c - 1] = store.getInt(skillsKey(c, what), 0);
        }
        for (int c = 1; c <= kChaptersPerGrade; ++c) {
            const std::string key = skillsKey(g_skillsChapterToday(c), what);
            if (had[c - 1]) {
                store.setInt(key, value[c - 1]);
                ++moved;
            } else {
                store.remove(key);
            }
        }
    }
    // Every chapter that could be played can still be played.
    const std::string openKey = skillsKey(0, "EnableQuestionNum");
    if (store.has(openKey)) {
        const int open = std::clamp(store.getInt(openKey, 1), 1, kChaptersPerGrade);
        int openToday = 1;
        for (int c = 1; c <= open; ++c) openToday = std::max(openToday, g_skillsChapterToday(c));
        store.setInt(openKey, openToday);
    }
    g_markSkillsChapterOrder();
    if (moved > 0) eng::logInfo("the skills section's stored progress moved to its chapters' new numbers");
}
