// A child's report in the parents' corner, drawn as charts from colour layers and words:
// the days played in the last 30, a bar per chapter for its stars in each grade, a bar per
// question kind for the share of right answers with the average time beside it, and the
// kinds missed most, to practise, with a way to print a worksheet of them and a way to the
// skills page ("What my child can do", SkillsPageLayer).
#pragma once
#include "parents/ParentReport.h"
#include "scene/Layer.h"

class ReportLayer : public eng::Layer {
public:
    static eng::Ptr<ReportLayer> create(int profileId);
    explicit ReportLayer(int profileId) : id_(profileId) {}
    bool init();

    const ParentReport& report() const { return report_; }

    static constexpr int kMaxKindRows = 6;
    static constexpr int kWorksheetTag = 3601;  // "Print a worksheet", where this build makes them
    static constexpr int kSkillsPageTag = 3602;  // "What my child can do"

private:
    void drawStars(float top);
    void drawKinds(float top);
    void drawMissed(float y);

    int id_;
    ParentReport report_;
};
