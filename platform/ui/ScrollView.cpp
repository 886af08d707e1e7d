#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/Check.h"
#include "base/Log.h"
#include "scene/DrawContext.h"

namespace eng {

namespace {
constexpr float kTapSlop = 12;  // design units a finger may wander and still tap
}

Ptr<ScrollView> ScrollView::create(Size viewSize, Node* container) {
    auto v = make<ScrollView>();
    v->setViewSize(viewSize);
    if (container) v->setContainer(container);
    return v;
}

ScrollView::ScrollView() {
    setContainer(Node::create());
    TouchListener l;
    l.began = [this](const Touch& t) { return onBegan(t); };
    l.moved = [this](const Touch& t) { onMoved(t); };
    l.ended = [this](const Touch& t) { onEnded(t); };
    l.cancelled = [this](const Touch&) { dragging_ = false; };
    setTouchListener(std::move(l));
}

void ScrollView::setViewSize(Size s) {
    viewSize_ = s;
    setContentSize(s);
}

void ScrollView::setContainer(Node* c) {
    ENG_CHECK(c, "setContainer was given no node");
    if (container_) removeChild(container_);
    container_ = Ptr<Node>(c);
    c->setIgnoreAnchorForPosition(true);
    c->setPosition(0, 0);
    addChild(c);
}

Vec2 ScrollView::contentOffset() const { return container_->position(); }

void ScrollView::setContentOffset(Vec2 offset) {
    // A non-finite offset (a touch far off the screen overflowing a difference) would stay
    // for good: every later move and page snap starts from it. Keep the last good one.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        logWarning("scroll view: ignored a non-finite content offset");
        return;
    }
    if (direction_ == ScrollDirection::Vertical) offset.x = container_->position().x;
    if (direction_ == ScrollDirection::Horizontal) offset.y = container_->position().y;
    container_->setPosition(offset);
    offsetChanged();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Content narrower or shorter than the view stays at its left and top edges.
Vec2 ScrollView::minContainerOffset() const {
    Size c = container_->contentSize();
    return Vec2(std::min(0.0f, viewSize_.width - c.width * container_->scaleX()),
                viewSize_.height - c.height * container_->scaleY());
}
Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, std::max(0.0f, minContainerOffset().y)); }

bool ScrollView::onBegan(const Touch& t) {
    if (!isVisibleInTree()) return false;
    Vec2 local = convertToNodeSpace(t.location);
    if (local.x < 0 || local.y < 0 || local.x > viewSize_.width || local.y > viewSize_.height) return false;
    dragging_ = true;
    movedFar_ = false;
    held_ = false;
    const Vec2 at = t.location;
    scheduleOnce("hold", [this, at](float) {
        if (!dragging_ || movedFar_) return;
        held_ = true;
        held(at);
    }, kHoldSeconds);
    return true;
}

void ScrollView::onMoved(const Touch& t) {
    if (!dragging_) return;
    Vec2 total = t.location - t.startLocation;
    if (std::hypot(total.x, total.y) > kTapSlop) {
        movedFar_ = true;
        unschedule("hold");
    }
    if (!movedFar_) return;
    Vec2 d = t.location - t.previousLocation;
    Vec2 o = contentOffset();
    Vec2 next(direction_ == ScrollDirection::Vertical ? o.x : o.x + d.x,
              direction_ == ScrollDirection::Horizontal ? o.y : o.y + d.y);
    if (!delegate_) {
        Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
        next.x = std::clamp(next.x, lo.x, hi.x);
        next.y = std::clamp(next.y, lo.y, hi.y);
    }
    setContentOffset(next);
}

void ScrollView::onEnded(const Touch& t) {
    if (!dragging_) return;
    dragging_ = false;
    unschedule("hold");
    if (!movedFar_ && !held_) tapped(t.location);
    held_ = false;
}

void ScrollView::visitChildren(DrawContext& ctx, const Transform& world) {
    ctx.pushClip(world.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Node::visitChildren(ctx, world);
    ctx.popClip();
}

bool ScrollView::clipsChildren(Rect& worldRect) const {
    worldRect = nodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
    return true;
}

void ScrollView::reveal(Node* descendant) {
    if (!container_) return;
    Size s = descendant->contentSize();
    Rect box = descendant->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
    Rect window;
    clipsChildren(window);
    // How far the content moves, in world units, to bring the box inside the window; the
    // content keeps within its offsets.
    Vec2 shift(0, 0);
    if (direction_ != ScrollDirection::Horizontal) {
        if (box.maxY() > window.maxY()) shift.y = window.maxY() - box.maxY();
        else if (box.minY() < window.minY()) shift.y = window.minY() - box.minY();
    }
    if (direction_ != ScrollDirection::Vertical) {
        if (box.maxX() > window.maxX()) shift.x = window.maxX() - box.maxX();
        else if (box.minX() < window.minX()) shift.x = window.minX() - box.minX();
    }
    if (shift.x == 0 && shift.y == 0) return;
    Transform toLocal = nodeToWorldTransform().inverse();
    Vec2 local = toLocal.apply(shift) - toLocal.apply(Vec2(0, 0));
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 next = contentOffset() + local;
    setContentOffset(Vec2(std::clamp(next.x, lo.x, hi.x), std::clamp(next.y, lo.y, hi.y)));
}

}  // namespace eng
