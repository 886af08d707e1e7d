// A view of a given size that shows part of a larger container and lets the player drag
// it. The container's position is the content offset. Drawing is clipped to the view.
// The delegate hears about every change of offset (and may clamp it); without a delegate
// the offset is kept inside the content.
#pragma once
#include <functional>

#include "scene/Layer.h"
#include "ui/Hold.h"

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
};

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView : public Layer {
public:
    static Ptr<ScrollView> create(Size viewSize, Node* container = nullptr);
    ScrollView();

    void setViewSize(Size s);
    Size viewSize() const { return viewSize_; }
    Node* container() const { return container_.get(); }
    void setContainer(Node* container);
    void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection direction() const { return direction_; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }

    Vec2 contentOffset() const;
    void setContentOffset(Vec2 offset);
    // Smallest and largest offsets that keep the content over the view.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return dragging_; }
    // Was the current (or last) touch a drag rather than a tap?
    bool touchMovedFar() const { return movedFar_; }

    // The focus ring sees the content through the view, and scrolls a focused node whole
    // into it.
    bool clipsChildren(Rect& worldRect) const override;
    void reveal(Node* descendant) override;

protected:
    void visitChildren(DrawContext& ctx, const Transform& world) override;
    virtual void offsetChanged() {}
    virtual void tapped(Vec2 worldPoint) {}
    // A touch that stayed kHoldSeconds without moving; it then taps nothing when let go.
    virtual void held(Vec2 worldPoint) {}

private:
    bool onBegan(const Touch& t);
    void onMoved(const Touch& t);
    void onEnded(const Touch& t);

    Size viewSize_;
    Ptr<Node> container_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    ScrollViewDelegate* delegate_ = nullptr;
    bool dragging_ = false, movedFar_ = false, held_ = false;
};

}  // namespace eng
