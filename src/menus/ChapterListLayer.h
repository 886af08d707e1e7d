// The chapter list of one grade: 27 rows in a scrolling table. Open chapters show their
// title, best stars and best score and start the chapter when tapped; chapters not yet
// open are greyed and do not react. Rows are built from the progress record as they
// scroll into view, so the list always shows the current progress.
#pragma once
#include "scene/Layer.h"
#include "ui/Menu.h"
#include "ui/TableView.h"

class ChapterListLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static eng::Ptr<ChapterListLayer> create(int grade);
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "ListLayer"; }
    explicit ChapterListLayer(int grade) : grade(grade) {}
    bool init();

    int numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::TableView* table, int index) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, int index) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellHeld(eng::TableView* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView* view) override;

    void onBackKey();
    void returnUpLevel(eng::MenuItem* sender);
    void keyBackClickedProcess(eng::KeyCode key);

    // The "Practise" button in the header, shown once the child has enough answers and
    // missed some of this grade's kinds lately (see quiz/PracticeRound.h).
    static constexpr int kPracticeButtonTag = 4501;

    eng::TableView* tableView() const { return table_.get(); }

    int grade;

private:
    void addPracticeButton(eng::Menu* menu);
    int openChapters() const;
    // Says which chapter to finish before a locked one opens.
    void sayLocked() const;

    eng::Ptr<eng::TableView> table_;
    eng::Ptr<eng::TableViewCell> newCell_;
};
