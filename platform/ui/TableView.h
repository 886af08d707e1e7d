// A scrolling list of cells that are built lazily by a data source as they come into
// view and reused when they leave it. Vertical tables fill from the top down: cell 0 is
// at the top of the content.
#pragma once
#include <vector>

#include "ui/ScrollView.h"

namespace eng {

class TableView;

class TableViewCell : public Node {
public:
    static Ptr<TableViewCell> create() { return make<TableViewCell>(); }
    TableViewCell() {
        setAnchorPoint({0, 0});
        setFocusable(true);  // a row is pressed as it is tapped
    }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }

private:
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    // The row was pressed and held (ScrollView::held); it is not touched when let go.
    virtual void tableCellHeld(TableView* table, TableViewCell* cell) {}
};

enum class FillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    static Ptr<TableView> create(TableViewDataSource* source, Size viewSize);
    TableView() = default;

    void setDataSource(TableViewDataSource* s) { source_ = s; }
    void setTableDelegate(TableViewDelegate* d) { tableDelegate_ = d; setDelegate(d); }
    void setFillOrder(FillOrder o) { order_ = o; }
    void reloadData();
    // A free cell to reuse, or null.
    TableViewCell* dequeueCell();
    TableViewCell* cellAtIndex(int index) const;
    const std::vector<Ptr<TableViewCell>>& visibleCells() const { return used_; }

protected:
    void offsetChanged() override;
    void tapped(Vec2 worldPoint) override;
    void held(Vec2 worldPoint) override;
    Ptr<TableViewCell> cellAtPoint(Vec2 worldPoint) const;

private:
    void layoutVisibleCells();
    float cellTop(int index) const;  // from the top of the content

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder order_ = FillOrder::TopDown;
    std::vector<float> offsets_;  // cumulative heights, size = count + 1
    std::vector<Ptr<TableViewCell>> used_, free_;
    Ptr<TableViewCell> recycled_;  // keeps the cell handed out by dequeueCell alive
};

}  // namespace eng
