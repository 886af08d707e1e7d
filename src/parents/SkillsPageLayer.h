// "What my child can do": the skills page of a child's report. One row a skill of the
// skills section (SkillStandings.h): its name, the school standards it practises fully with
// England's year beside them, and whether the child has mastered it, practises it or has
// not started it, by the rule written under the title. A tap on a row starts a practice
// round of that skill for the child.
#pragma once
#include "parents/SkillStandings.h"
#include "scene/Layer.h"
#include "ui/TableView.h"

class SkillsPageLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static eng::Ptr<SkillsPageLayer> create(int profileId);
    explicit SkillsPageLayer(int profileId) : id_(profileId) {}
    bool init();

    int numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::TableView* table, int index) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, int index) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    const std::vector<SkillStanding>& skills() const { return skills_; }
    eng::TableView* table() const { return table_.get(); }

    static constexpr float kRowHeight = 104, kRowWidth = 700;

private:
    int id_;
    std::vector<SkillStanding> skills_;
    eng::Ptr<eng::TableView> table_;
    eng::Ptr<eng::TableViewCell> newCell_;  // held until the table takes it
};
