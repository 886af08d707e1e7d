#include "parents/SkillsPageLayer.h"

#include "common/CreateInitialised.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "data/UserData.h"
#include "parents/ParentScreen.h"
#include "parents/ReportLayer.h"
#include "scene/Label.h"

using namespace eng;

namespace {
constexpr Color3 kMasteredInk{25, 110, 50}, kPractisingInk{168, 74, 8};
constexpr Color4 kRowLine{222, 226, 234, 255};

std::string replaced(std::string text, const std::string& mark, const std::string& with) {
    size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
    return text;
}

// "K.CC.1 K.CC.2  |  England: Year 1"
std::string standardsLine(const SkillStanding& skill) {
    std::string line;
    for (const std::string& code : skill.codes) line += (line.empty() ? "" : " ") + code;
    if (!skill.englandYear.empty()) {
        std::string year = replaced(g_getString("word_skill_england_year"), "{}", skill.englandYear.substr(1));
        line += (line.empty() ? "" : "  |  ") + year;
    }
    return line;
}

Color3 stateInk(SkillState state) {
    switch (state) {
        case SkillState::Mastered: return kMasteredInk;
        case SkillState::Practising: return kPractisingInk;
        default: return parentcolors::grey;
    }
}
}  // namespace

Ptr<SkillsPageLayer> SkillsPageLayer::create(int profileId) { return g_createInitialised<SkillsPageLayer>(profileId); }

bool SkillsPageLayer::init() {
    skills_ = g_skillStandings(g_answerHistory(), id_);
    const int id = id_;
    g_buildParentScreen(this, g_getString("word_parents_skills_title"), [id] {
        g_playSound("btn_click.mp3");
        g_replaceScreen(ReportLayer::create(id), TransitionKind::Fade);
    });
    std::string rule = replaced(replaced(g_getString("word_parents_skills_rule"), "{1}",
                                         std::to_string(int(kMasteryShare * kMasteryAnswers + 0.5))),
                                "{2}", std::to_string(kMasteryAnswers));
    // The rule in full, on two lines where a language needs them.
    auto ruleText = Label::create(rule, "Arial", 24, Size(660, 76), TextAlign::Left, VerticalAlign::Center);
    ruleText->setColor(parentcolors::ink);
    ruleText->setAnchorPoint({0, 0.5f});
    ruleText->setPosition(30, 1110);
    addChild(ruleText, 1);
    table_ = TableView::create(this, Size(kRowWidth, 1040));
    table_->setDirection(ScrollDirection::Vertical);
    table_->setFillOrder(FillOrder::TopDown);
    table_->setTableDelegate(this);
    table_->setPosition(10, 20);
    addChild(table_);
    table_->reloadData();
    return true;
}

int SkillsPageLayer::numberOfCellsInTableView(TableView*) { return static_cast<int>(skills_.size()); }

Size SkillsPageLayer::tableCellSizeForIndex(TableView*, int) { return Size(kRowWidth, kRowHeight); }

TableViewCell* SkillsPageLayer::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        newCell_ = TableViewCell::create();
        cell = newCell_.get();
    }
    cell->removeAllChildren();
    cell->setContentSize(Size(kRowWidth, kRowHeight));
    if (index < 0 || index >= static_cast<int>(skills_.size())) return cell;
    const SkillStanding& skill = skills_[size_t(index)];
    auto line = ColorLayer::create(kRowLine, kRowWidth - 20, 2);
    line->setPosition(10, 0);
    cell->addChild(line);
    g_addParentText(cell, skill.title, Vec2(20, 68), 30, parentcolors::ink, true, 450);
    g_addParentText(cell, standardsLine(skill), Vec2(20, 26), 22, parentcolors::grey, true, 450);
    g_addParentText(cell, g_getString(g_skillStateKey(skill.state)), Vec2(480, 68), 28, stateInk(skill.state), true, 210);
    if (skill.state == SkillState::Practising) {
        std::string tally = std::to_string(skill.right) + " / " + std::to_string(skill.answered);
        g_addParentText(cell, tally, Vec2(480, 26), 22, parentcolors::grey, true, 210);
    }
    return cell;
}

void SkillsPageLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    const int index = cell->index();
    if (index < 0 || index >= static_cast<int>(skills_.size())) return;
    g_playSound("btn_click.mp3");
    g_practiseAsProfile(id_, PlayChoice{kSkillsGrade, 0, skills_[size_t(index)].kinds});
}
