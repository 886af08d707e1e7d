#include "ui/TableView.h"

#include <algorithm>

namespace eng {

Ptr<TableView> TableView::create(TableViewDataSource* source, Size viewSize) {
    auto t = make<TableView>();
    t->setViewSize(viewSize);
    t->setDataSource(source);
    return t;
}

float TableView::cellTop(int index) const { return offsets_[size_t(index)]; }

void TableView::reloadData() {
    for (auto& c : used_) {
        c->removeFromParent();
        free_.push_back(c);
    }
    used_.clear();
    offsets_.assign(1, 0);
    int n = source_ ? source_->numberOfCellsInTableView(this) : 0;
    float width = viewSize().width;
    for (int i = 0; i < n; ++i) {
        Size s = source_->tableCellSizeForIndex(this, i);
        offsets_.push_back(offsets_.back() + s.height);
        width = std::max(width, s.width);
    }
    float total = offsets_.back();
    container()->setContentSize(Size(width, std::max(total, viewSize().height)));
    // Start at the top of the list.
    float top = viewSize().height - container()->contentSize().height;
    setContentOffset(Vec2(0, order_ == FillOrder::TopDown ? top : 0));
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    recycled_ = free_.back();
    free_.pop_back();
    return recycled_.get();
}

TableViewCell* TableView::cellAtIndex(int index) const {
    for (auto& c : used_)
        if (c->index() == index) return c.get();
    return nullptr;
}

void TableView::offsetChanged() {
    if (!source_ || offsets_.size() < 2) return;
    layoutVisibleCells();
}

void TableView::layoutVisibleCells() {
    int n = int(offsets_.size()) - 1;
    float contentH = container()->contentSize().height;
    float oy = contentOffset().y;
    // Visible band in content coordinates measured from the content's top.
    float bandTop = contentH - (viewSize().height - oy);
    float bandBottom = contentH + oy;
    if (order_ == FillOrder::BottomUp) {
        bandTop = -oy;
        bandBottom = -oy + viewSize().height;
    }
    auto visible = [&](int i) { return offsets_[size_t(i + 1)] > bandTop && offsets_[size_t(i)] < bandBottom; };
    // Free the cells that left the view.
    for (auto it = used_.begin(); it != used_.end();) {
        if ((*it)->index() >= n || !visible((*it)->index())) {
            Ptr<TableViewCell> c = *it;
            c->removeFromParent();
            free_.push_back(c);
            it = used_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!visible(i) || cellAtIndex(i)) continue;
        Ptr<TableViewCell> cell(source_->tableCellAtIndex(this, i));
        recycled_.reset();
        if (!cell) continue;
        std::erase_if(free_, [&](const Ptr<TableViewCell>& f) { return f.get() == cell.get(); });
        cell->setIndex(i);
        float h = offsets_[size_t(i + 1)] - offsets_[size_t(i)];
        float y = order_ == FillOrder::TopDown ? contentH - offsets_[size_t(i + 1)] : offsets_[size_t(i)];
        cell->setPosition(0, y);
        cell->setContentSize(Size(viewSize().width, h));
        if (!cell->parent()) container()->addChild(cell);
        used_.push_back(cell);
    }
}

Ptr<TableViewCell> TableView::cellAtPoint(Vec2 worldPoint) const {
    Vec2 local = container()->convertToNodeSpace(worldPoint);
    for (auto& c : used_) {
        Vec2 p = c->position();
        Size s = c->contentSize();
        if (local.y >= p.y && local.y < p.y + s.height && local.x >= p.x && local.x <= p.x + std::max(s.width, viewSize().width))
            return c;
    }
    return nullptr;
}

void TableView::tapped(Vec2 worldPoint) {
    if (!tableDelegate_) return;
    if (Ptr<TableViewCell> cell = cellAtPoint(worldPoint)) tableDelegate_->tableCellTouched(this, cell.get());
}

void TableView::held(Vec2 worldPoint) {
    if (!tableDelegate_) return;
    if (Ptr<TableViewCell> cell = cellAtPoint(worldPoint)) tableDelegate_->tableCellHeld(this, cell.get());
}

}  // namespace eng
