// Actions change a node over time. Each step takes the time left in the frame, uses what
// it needs and returns the rest, so a sequence hands exact time on to its next action:
// a 0.2 s move followed by a call fires the call at 0.2 s whatever the frame length.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    // Called when the action begins on its target (again at every repeat).
    virtual void start(Node* target) { target_ = target; done_ = false; }
    // Advances by dt seconds; returns the part of dt that was not used (0 while running).
    virtual float step(float dt) = 0;
    bool done() const { return done_; }
    Node* target() const { return target_; }
    virtual float duration() const { return 0; }
    // Seconds of stepping before the action can next change its target: 0 when it may
    // change it on any frame (a move), more while it waits (a delay, a frame animation
    // between two frames). The window sleeps that long when nothing else moves.
    virtual float timeToNextChange() const { return 0; }

protected:
    Node* target_ = nullptr;  // the action manager keeps it alive
    bool done_ = false;
};

// An action that lasts `duration` seconds and maps elapsed time to progress 0..1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    void start(Node* target) override;
    float step(float dt) override;
    float duration() const override { return duration_; }
    // Progress 0..1 (after easing).
    virtual void update(float progress) {}

protected:
    float duration_;
    float elapsed_ = 0;
};

enum class Easing { Linear, ExponentialOut };
float applyEasing(Easing easing, float t);

Ptr<Action> moveBy(float duration, Vec2 delta);
Ptr<Action> moveTo(float duration, Vec2 position);
Ptr<Action> scaleBy(float duration, float factor);
Ptr<Action> scaleTo(float duration, float scale);
Ptr<Action> fadeTo(float duration, uint8_t opacity);
Ptr<Action> fadeOut(float duration);
Ptr<Action> delayTime(float duration);
Ptr<Action> sequence(std::vector<Ptr<Action>> actions);
Ptr<Action> spawn(std::vector<Ptr<Action>> actions);
Ptr<Action> callFunc(std::function<void()> fn);
Ptr<Action> removeSelf();
Ptr<Action> repeat(Ptr<Action> action, int times);
Ptr<Action> repeatForever(Ptr<Action> action);
Ptr<Action> ease(Ptr<Action> intervalAction, Easing easing);
inline Ptr<Action> easeExponentialOut(Ptr<Action> a) { return ease(std::move(a), Easing::ExponentialOut); }
// Shows the sprite frames (by name) one after another, `delayPerFrame` seconds each.
Ptr<Action> animateFrames(std::vector<std::string> frameNames, float delayPerFrame);
// The same over regions of one picture file (a strip of cells), in texture pixels.
Ptr<Action> animateRegions(std::vector<Rect> regions, float delayPerFrame);

}  // namespace eng
