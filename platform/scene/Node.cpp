#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <typeinfo>

#include "actions/Action.h"
#include "base/Check.h"
#include "scene/Director.h"
#include "scene/DrawContext.h"
#include "scene/Layer.h"

namespace eng {
namespace {
unsigned g_arrivalCounter = 0;
}

Node::Node() = default;

Node::~Node() {
    for (auto& c : children_) c->parent_ = nullptr;
    if (text_) --textListeners_;
}

void Node::addChild(Node* child, int z, int tag) {
    ENG_CHECK(child, "addChild was given no node");
    ENG_CHECK(child != this, "a node cannot be its own child");
    // Adding an ancestor would close a loop that every tree walk would follow for ever.
    for (const Node* p = parent_; p; p = p->parent_)
        ENG_CHECK(p != child, "a node cannot be added below itself (its parent chain would loop)");
    // A scene is the root the director runs: below another node it would neither run nor
    // be drawn as one.
    ENG_CHECK(!dynamic_cast<const Scene*>(child), "a Scene cannot be a child: " + child->describe() +
                                                      " was added to " + describe());
    // Leaving its old parent stops a node's actions: moving one that is still moving would
    // cut its animation short and drop the calls at its end without a word.
    ENG_CHECK(!child->parent_ || child->numberOfRunningActions() == 0,
              child->describe() + " still runs actions; stop them before moving it to " + describe());
    if (child->parent_) {
        Ptr<Node> keep(child);
        child->parent_->removeChild(child);
    }
    child->parent_ = this;
    child->z_ = z;
    if (tag != -1) child->tag_ = tag;
    child->arrival_ = ++g_arrivalCounter;
    children_.push_back(Ptr<Node>(child));
    needsSort_ = true;
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
    ENG_CHECK(child, "removeChild was given no node");
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Ptr<Node>& p) { return p.get() == child; });
    ENG_CHECK(it != children_.end(), "removeChild was given a node that is not a child of this one");
    Ptr<Node> keep = *it;  // alive until the end of this call
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
    children_.erase(std::find_if(children_.begin(), children_.end(),
                                 [&](const Ptr<Node>& p) { return p.get() == child; }));
}

void Node::removeChildByTag(int tag) {
    if (Node* c = getChildByTag(tag)) removeChild(c);
}

void Node::removeAllChildren() {
    auto old = children_;
    for (auto& c : old)
        if (c->parent_ == this) removeChild(c);  // one leaving may take another with it
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    ENG_CHECK(child && child->parent_ == this, "reorderChild was given a node that is not a child of this one");
    child->z_ = z;
    child->arrival_ = ++g_arrivalCounter;
    needsSort_ = true;
}

void Node::sortIfNeeded() const {
    if (!needsSort_) return;
    auto& v = const_cast<std::vector<Ptr<Node>>&>(children_);
    std::stable_sort(v.begin(), v.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    needsSort_ = false;
}

std::vector<Node*> Node::sortedChildren() const {
    sortIfNeeded();
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

Transform Node::nodeToParentTransform() const {
    Vec2 anchorPx = ignoreAnchor_ ? Vec2() : Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    Transform t = Transform::translation(position_.x, position_.y);
    if (rotation_ != 0) t = t * Transform::rotationDegrees(rotation_);
    t = t * Transform::scaling(scaleX_, scaleY_);
    return t * Transform::translation(-anchorPx.x, -anchorPx.y);
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 localPoint) const {
    return nodeToWorldTransform().apply(localPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::onEnter() {
    running_ = true;
    auto kids = children_;
    for (auto& c : kids)
        if (!c->running_) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    auto kids = children_;
    for (auto& c : kids)
        if (c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

Action* Node::runAction(Action* action) {
    ENG_CHECK_OR(action, "runAction was given no action for " + describe(), nullptr);
    // One action keeps one target: started on a second node it leaves the first still.
    const Node* other = Director::instance().actionManager().runningTargetOf(action);
    ENG_CHECK_OR(!other || other == this, "an action runs on one node at a time: it already runs on " +
                                              other->describe() + ", so " + describe() + " needs one of its own",
                 nullptr);
    Director::instance().actionManager().addAction(action, this);
    return action;
}
void Node::stopAllActions() { Director::instance().actionManager().removeAllActions(this); }
void Node::stopAction(Action* action) { Director::instance().actionManager().removeAction(action); }
int Node::numberOfRunningActions() const { return Director::instance().actionManager().actionCount(this); }

void Node::schedule(const std::string& key, ScheduledFunction fn, float interval, int calls, float delay) {
    ENG_CHECK(fn, "schedule was given no function for \"" + key + "\"");
    ENG_CHECK(std::isfinite(interval) && std::isfinite(delay),
              "schedule \"" + key + "\" on " + describe() + " needs a finite interval and delay (given " +
                  std::to_string(interval) + " s and " + std::to_string(delay) + " s)");
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval, calls, delay < 0 ? interval : delay);
}
void Node::scheduleOnce(const std::string& key, ScheduledFunction fn, float delay) {
    ENG_CHECK(fn, "scheduleOnce was given no function for \"" + key + "\"");
    ENG_CHECK(std::isfinite(delay), "scheduleOnce \"" + key + "\" on " + describe() + " needs a finite delay (given " +
                                        std::to_string(delay) + " s)");
    Director::instance().scheduler().schedule(this, key, std::move(fn), 0, 1, delay);
}
void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(this, key); }
void Node::unscheduleAll() { Director::instance().scheduler().unscheduleAll(this); }
void Node::scheduleUpdate() {
    Director::instance().scheduler().schedule(this, "update", [this](float dt) { update(dt); }, 0, 0, 0);
}

void Node::setTouchListener(TouchListener l) { touch_ = std::make_unique<TouchListener>(std::move(l)); }
void Node::removeTouchListener() { touch_.reset(); }
void Node::setKeyListener(KeyListener l) { key_ = std::make_unique<KeyListener>(std::move(l)); }
void Node::removeKeyListener() { key_.reset(); }
void Node::setTextListener(TextListener l) {
    if (!text_) ++textListeners_;
    text_ = std::make_unique<TextListener>(std::move(l));
}

void Node::removeTextListener() {
    if (text_) --textListeners_;
    text_.reset();
}

void Node::visit(DrawContext& ctx, const Transform& parentWorld) {
    if (!visible_) return;
    Transform world = parentWorld * nodeToParentTransform();
    visitChildren(ctx, world);
}

void Node::visitChildren(DrawContext& ctx, const Transform& world) {
    auto kids = sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(ctx, world);
    draw(ctx, world);
    for (; i < kids.size(); ++i) kids[i]->visit(ctx, world);
}

void Node::setPosition(Vec2 p) {
    ENG_CHECK(std::isfinite(p.x) && std::isfinite(p.y), describe() + " was given the position (" +
                                                            std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    position_ = p;
}

std::string Node::describe() const {
    auto one = [](const Node& n) {
        return n.className() + (n.tag_ == -1 ? " (no tag)" : " (tag " + std::to_string(n.tag_) + ")");
    };
    return one(*this) + (parent_ ? " in " + one(*parent_) : " (no parent)");
}

std::string Node::className() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (name.rfind("eng::", 0) == 0) name = name.substr(5);
    return name;
}

}  // namespace eng
