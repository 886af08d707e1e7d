#include "parents/ReportLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Clock.h"
#include "common/CountedText.h"
#include "common/CreateInitialised.h"
#include "common/LocalConventions.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "data/Profiles.h"
#include "parents/ParentScreen.h"
#include "parents/ParentsCornerLayer.h"
#include "parents/SkillsPageLayer.h"

using namespace eng;

namespace {
constexpr Color4 kTrack{226, 230, 238, 255};
constexpr Color4 kStarBar{240, 178, 40, 255};

Color4 accuracyColour(double accuracy) {
    Color3 c = accuracy >= 0.8 ? parentcolors::green : accuracy >= 0.5 ? parentcolors::orange : parentcolors::red;
    return Color4{c.r, c.g, c.b, 255};
}

void addBar(Node* parent, float x, float y, float width, float height, Color4 colour, int z = 0) {
    auto bar = ColorLayer::create(colour, width, height);
    bar->setPosition(x, y);
    parent->addChild(bar, z);
}

std::string fill(std::string text, const std::string& mark, const std::string& with) {
    size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
    return text;
}
}  // namespace

Ptr<ReportLayer> ReportLayer::create(int profileId) { return g_createInitialised<ReportLayer>(profileId); }

bool ReportLayer::init() {
    const Profile* profile = nullptr;
    for (const Profile& p : g_profiles())
        if (p.id == id_) profile = &p;
    if (!profile) return false;
    const int64_t now = currentTimeSeconds();
    report_ = g_makeParentReport(g_answerHistory(), g_progressOf(id_), id_, now, g_localUtcOffset(now));

    Menu* menu = g_buildParentScreen(this, g_getString("word_parents_report_title"), [] {
        g_playSound("btn_click.mp3");
        g_replaceScreen([=] { return ParentsCornerLayer::create(); }, TransitionKind::Fade);
    });
    g_addAvatar(this, profile->avatar, Vec2(70, 1085), 90);
    g_addParentText(this, profile->name.empty() ? g_getString("word_parents_no_name") : profile->name,
                    Vec2(130, 1085), 44, parentcolors::ink, true, 560);
    std::string days = fill(fill(g_countedString("word_parents_days", report_.daysPlayed), "{1}", std::to_string(report_.daysPlayed)), "{2}",
                            std::to_string(kReportDays));
    g_addParentText(this, days, Vec2(30, 1010), 32, parentcolors::ink, true);

    drawStars(960);
    drawKinds(640);
    drawMissed(200);
    // The skills page and the worksheets side by side at the foot of the report.
    const bool worksheets = g_worksheetsOffered();
    const Size buttonSize(worksheets ? 330 : 440, 90);
    auto skills = ParentButton::create(g_getString("word_parents_skills_title"), buttonSize, parentcolors::green,
                                       [id = id_](MenuItem*) {
                                           g_playSound("btn_click.mp3");
                                           g_replaceScreen(SkillsPageLayer::create(id), TransitionKind::Fade);
                                       }, 30);
    skills->setPosition(worksheets ? 535 : 360, 75);
    menu->addItem(skills, 0, kSkillsPageTag);
    if (worksheets) {
        const int id = id_;
        auto print = ParentButton::create(g_getString("worksheet_print"), buttonSize, parentcolors::blue,
                                          [id](MenuItem*) {
                                              g_playSound("btn_click.mp3");
                                              g_showWorksheetMaker(id);
                                          }, 30);
        print->setPosition(185, 75);
        menu->addItem(print, 0, kWorksheetTag);
    }
    return true;
}

void ReportLayer::drawStars(float top) {
    g_addParentText(this, g_getString("word_parents_stars"), Vec2(30, top), 32, parentcolors::blue, true);
    const float left = 190, width = 510, rowHeight = 92, barTop = 66;
    for (size_t g = 0; g < report_.grades.size(); ++g) {
        const GradeStars& grade = report_.grades[g];
        const float base = top - 100 - rowHeight * static_cast<float>(g);
        g_addParentText(this, g_getString("word_grade" + std::to_string(grade.grade)), Vec2(30, base + 40), 28,
                        parentcolors::ink, true, 150);
        char total[32];
        std::snprintf(total, sizeof total, "%d / %d", grade.total,
                      static_cast<int>(grade.stars.size()) * kMaxChapterStars);
        g_addParentText(this, total, Vec2(30, base + 8), 24, parentcolors::grey, true, 150);
        const float step = width / static_cast<float>(std::max<size_t>(1, grade.stars.size()));
        for (size_t c = 0; c < grade.stars.size(); ++c) {
            const float x = left + step * static_cast<float>(c);
            addBar(this, x, base, step - 3, barTop, kTrack);
            if (grade.stars[c] > 0)
                addBar(this, x, base, step - 3, barTop * grade.stars[c] / kMaxChapterStars, kStarBar, 1);
        }
    }
}

void ReportLayer::drawKinds(float top) {
    g_addParentText(this, g_getString("word_parents_kinds"), Vec2(30, top), 32, parentcolors::blue, true);
    if (report_.kinds.empty()) {
        g_addParentText(this, g_getString("word_parents_no_answers"), Vec2(30, top - 60), 28, parentcolors::grey, true);
        return;
    }
    const float barLeft = 300, barWidth = 240, rowHeight = 62;
    const size_t rows = std::min<size_t>(report_.kinds.size(), kMaxKindRows);
    for (size_t i = 0; i < rows; ++i) {
        const KindSummary& k = report_.kinds[i];
        const float y = top - 65 - rowHeight * static_cast<float>(i);
        g_addParentText(this, g_kindTitle(k.kind), Vec2(30, y), 28, parentcolors::ink, true, 255);
        addBar(this, barLeft, y - 20, barWidth, 40, kTrack);
        if (k.correct > 0)
            addBar(this, barLeft, y - 20, barWidth * static_cast<float>(k.accuracy()), 40, accuracyColour(k.accuracy()), 1);
        char figures[48];
        const long tenths = std::lround(k.averageSeconds * 10);
        std::snprintf(figures, sizeof figures, "%s  %s s", g_percentText(static_cast<int>(k.accuracy() * 100 + 0.5)).c_str(),
                      g_decimalText(int(tenths / 10), int(tenths % 10)).c_str());
        g_addParentText(this, figures, Vec2(barLeft + barWidth + 12, y), 26, parentcolors::ink, true, 150);
    }
}

void ReportLayer::drawMissed(float y) {
    if (report_.mostMissed.empty()) return;
    std::string kinds;
    for (const KindMisses& m : report_.mostMissed) kinds += (kinds.empty() ? "" : ", ") + g_kindTitle(m.kind);
    g_addParentText(this, g_getString("word_parents_missed"), Vec2(30, y + 40), 32, parentcolors::blue, true);
    g_addParentText(this, kinds, Vec2(30, y - 5), 28, parentcolors::ink, true, 660);
}
