// The scene-graph node. A parent owns its children (through Ptr); children are drawn in
// z-order (negative z behind the parent), ties in the order they were added. Position is
// the node's anchor point in the parent's coordinates; layers ignore their anchor for
// positioning and are placed by their lower-left corner.
//
// A node can run actions, schedule callbacks and listen to touches and keys; all of these
// keep the node alive while they call into it, and all of them stop when the node is
// removed from its parent (or its scene is replaced).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "input/Touch.h"

namespace eng {

class Action;
class DrawContext;

class Node : public Ref {
public:
    static Ptr<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Tree.
    void addChild(Node* child, int z = 0, int tag = -1);
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();
    Node* getChildByTag(int tag) const;
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    void reorderChild(Node* child, int z);

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    int zOrder() const { return z_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Geometry.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 p);  // refuses a position that is not finite
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v) { ignoreAnchor_ = v; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }

    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 localPoint) const;
    // The node's rectangle (0, 0, content size) in its parent's coordinates.
    Rect boundingBox() const;

    // Look.
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Visible and every ancestor visible.
    bool isVisibleInTree() const;
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }

    // Life on stage.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and schedules of this node and its subtree.
    void cleanup();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    int numberOfRunningActions() const;

    // Scheduling. `calls` is the total number of calls, 0 for no limit; the first call
    // comes `delay` seconds from now, then one every `interval` seconds (0: every frame).
    using ScheduledFunction = std::function<void(float dt)>;
    void schedule(const std::string& key, ScheduledFunction fn, float interval, int calls = 0, float delay = -1);
    void scheduleOnce(const std::string& key, ScheduledFunction fn, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();
    void scheduleUpdate();  // update(dt) every frame
    virtual void update(float dt) {}

    // Input. A node has at most one touch listener and one key listener.
    void setTouchListener(TouchListener listener);
    void removeTouchListener();
    const TouchListener* touchListener() const { return touch_.get(); }
    void setKeyListener(KeyListener listener);
    void removeKeyListener();
    const KeyListener* keyListener() const { return key_.get(); }
    void setTextListener(TextListener listener);
    void removeTextListener();
    const TextListener* textListener() const { return text_.get(); }
    // Keyboard and switch play (scene/Focus.h). A focusable node can take the focus ring;
    // pressing it taps its middle. A focus scope (a modal dialog) keeps the ring inside it
    // while it is on the screen. A numbered choice is one the digit keys 1 to 4 press.
    void setFocusable(bool f) { focusable_ = f; }
    virtual bool takesFocus() const { return focusable_; }
    void setFocusScope(bool s) { focusScope_ = s; }
    bool isFocusScope() const { return focusScope_; }
    // A grown-ups' screen keeps switch access off while it runs: a parent taps there.
    void setKeepsSwitchesOff(bool k) { keepsSwitchesOff_ = k; }
    bool keepsSwitchesOff() const { return keepsSwitchesOff_; }
    void setNumberedChoice(bool n) { numberedChoice_ = n; }
    bool isNumberedChoice() const { return numberedChoice_; }
    // The world rectangle a child is seen through (a scroll view's window), and bringing a
    // descendant whole into it; a plain node shows its children everywhere.
    virtual bool clipsChildren(Rect& worldRect) const { return false; }
    virtual void reveal(Node* descendant) {}

    // Whether any node holds a text listener: the window asks every frame whether a screen
    // takes typed text, and nearly always none does.
    static bool anyTextListener() { return textListeners_ > 0; }

    // Drawing.
    virtual void visit(DrawContext& ctx, const Transform& parentWorld);
    virtual void draw(DrawContext& ctx, const Transform& world) {}
    // Children that draw before this node (z < 0), in order; then the others.
    std::vector<Node*> sortedChildren() const;

    // What the script driver's dump prints.
    virtual std::string className() const;
    // The node as a refusal names it: its class, its tag, and its parent's class and tag,
    // such as `Sprite (tag 7) in Layer (no tag)`.
    std::string describe() const;
    virtual std::string dumpFrame() const { return {}; }
    virtual std::string dumpText() const { return {}; }

protected:
    // Nodes that hold their own children for drawing (scroll views) use this to clip.
    virtual void visitChildren(DrawContext& ctx, const Transform& world);

private:
    void sortIfNeeded() const;

    std::vector<Ptr<Node>> children_;
    Node* parent_ = nullptr;
    int tag_ = -1;
    int z_ = 0;
    unsigned arrival_ = 0;
    mutable bool needsSort_ = false;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_{0, 0};
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    Size contentSize_;
    bool visible_ = true;
    Color3 color_ = colors::white;
    uint8_t opacity_ = 255;
    bool running_ = false;
    bool focusable_ = false, focusScope_ = false, numberedChoice_ = false, keepsSwitchesOff_ = false;

    std::unique_ptr<TouchListener> touch_;
    std::unique_ptr<KeyListener> key_;
    std::unique_ptr<TextListener> text_;
    static inline int textListeners_ = 0;  // nodes holding a text listener
};

}  // namespace eng
