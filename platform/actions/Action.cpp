#include "actions/Action.h"

#include <algorithm>
#include <cmath>

#include "base/Check.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace eng {
namespace {
constexpr float kTimeEpsilon = 1e-5f;  // float steps of 1/60 s must still end on time
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

float IntervalAction::step(float dt) {
    if (done_) return dt;
    float remaining = duration_ - elapsed_;
    float used = std::min(dt, remaining);
    elapsed_ += used;
    float left = dt - used;
    bool finished = duration_ - elapsed_ <= kTimeEpsilon;
    update(finished || duration_ <= 0 ? 1.0f : elapsed_ / duration_);
    if (finished) {
        done_ = true;
        return std::max(0.0f, left);
    }
    return 0;
}

float applyEasing(Easing easing, float t) {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::ExponentialOut: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

namespace {

class MoveByAction : public IntervalAction {
public:
    MoveByAction(float d, Vec2 delta) : IntervalAction(d), delta_(delta) {}
    void start(Node* t) override { IntervalAction::start(t); from_ = t->position(); }
    void update(float p) override { target_->setPosition(from_ + delta_ * p); }
protected:
    Vec2 delta_, from_;
};

class MoveToAction : public MoveByAction {
public:
    MoveToAction(float d, Vec2 to) : MoveByAction(d, {}), to_(to) {}
    void start(Node* t) override { MoveByAction::start(t); delta_ = to_ - from_; }
private:
    Vec2 to_;
};

class ScaleAction : public IntervalAction {
public:
    ScaleAction(float d, float value, bool relative) : IntervalAction(d), value_(value), relative_(relative) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        fromX_ = t->scaleX();
        fromY_ = t->scaleY();
        toX_ = relative_ ? fromX_ * value_ : value_;
        toY_ = relative_ ? fromY_ * value_ : value_;
    }
    void update(float p) override {
        target_->setScaleX(fromX_ + (toX_ - fromX_) * p);
        target_->setScaleY(fromY_ + (toY_ - fromY_) * p);
    }
private:
    float value_;
    bool relative_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

class FadeToAction : public IntervalAction {
public:
    FadeToAction(float d, uint8_t to) : IntervalAction(d), to_(to) {}
    void start(Node* t) override { IntervalAction::start(t); from_ = t->opacity(); }
    void update(float p) override {
        target_->setOpacity(static_cast<uint8_t>(std::lround(from_ + (int(to_) - int(from_)) * p)));
    }
private:
    uint8_t to_, from_ = 255;
};

class DelayAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    float timeToNextChange() const override { return std::max(0.0f, duration_ - elapsed_); }
};

class InstantAction : public Action {
public:
    explicit InstantAction(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    float step(float dt) override {
        if (!done_) {
            done_ = true;
            if (fn_) fn_(target_);
        }
        return dt;
    }
private:
    std::function<void(Node*)> fn_;
};

class SequenceAction : public Action {
public:
    explicit SequenceAction(std::vector<Ptr<Action>> a) : actions_(std::move(a)) {}
    void start(Node* t) override {
        Action::start(t);
        index_ = 0;
        if (!actions_.empty()) actions_[0]->start(t);
    }
    float step(float dt) override {
        if (done_) return dt;
        Ptr<Node> keep(target_);  // a removeSelf in the middle must not free the target
        while (index_ < actions_.size()) {
            float left = actions_[index_]->step(dt);
            if (!actions_[index_]->done()) return 0;
            dt = left;
            if (++index_ < actions_.size()) actions_[index_]->start(target_);
        }
        done_ = true;
        return dt;
    }
    float duration() const override {
        float d = 0;
        for (auto& a : actions_) d += a->duration();
        return d;
    }
    float timeToNextChange() const override {
        return done_ || index_ >= actions_.size() ? 0 : actions_[index_]->timeToNextChange();
    }
private:
    std::vector<Ptr<Action>> actions_;
    size_t index_ = 0;
};

class SpawnAction : public Action {
public:
    explicit SpawnAction(std::vector<Ptr<Action>> a) : actions_(std::move(a)) {}
    void start(Node* t) override {
        Action::start(t);
        for (auto& a : actions_) a->start(t);
    }
    float step(float dt) override {
        if (done_) return dt;
        Ptr<Node> keep(target_);
        float left = dt;
        bool all = true;
        for (auto& a : actions_) {
            if (a->done()) continue;
            float l = a->step(dt);
            if (a->done()) left = std::min(left, l);
            else all = false;
        }
        if (!all) return 0;
        done_ = true;
        return left;
    }
    float duration() const override {
        float d = 0;
        for (auto& a : actions_) d = std::max(d, a->duration());
        return d;
    }
    float timeToNextChange() const override {
        float next = -1;
        for (auto& a : actions_)
            if (!a->done()) next = next < 0 ? a->timeToNextChange() : std::min(next, a->timeToNextChange());
        return next < 0 ? 0 : next;
    }
private:
    std::vector<Ptr<Action>> actions_;
};

class RepeatAction : public Action {
public:
    RepeatAction(Ptr<Action> inner, int times) : inner_(std::move(inner)), times_(times) {}
    void start(Node* t) override {
        Action::start(t);
        count_ = 0;
        inner_->start(t);
    }
    float step(float dt) override {
        if (done_) return dt;
        Ptr<Node> keep(target_);
        // A zero-length inner action would loop without end; a bounded number of rounds
        // per step keeps the frame finite.
        for (int rounds = 0; rounds < 1000; ++rounds) {
            float left = inner_->step(dt);
            if (!inner_->done()) return 0;
            ++count_;
            if (times_ > 0 && count_ >= times_) {
                done_ = true;
                return left;
            }
            inner_->start(target_);
            dt = left;
            if (dt <= 0 && inner_->duration() > 0) return 0;
        }
        return 0;
    }
    float timeToNextChange() const override { return done_ ? 0 : inner_->timeToNextChange(); }
private:
    Ptr<Action> inner_;
    int times_;  // 0: for ever
    int count_ = 0;
};

class EaseAction : public IntervalAction {
public:
    EaseAction(Ptr<Action> inner, Easing e)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), easing_(e) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        inner_->start(t);
    }
    void update(float p) override {
        if (auto* ia = dynamic_cast<IntervalAction*>(inner_.get())) ia->update(applyEasing(easing_, p));
    }
private:
    Ptr<Action> inner_;
    Easing easing_;
};

class AnimateAction : public IntervalAction {
public:
    AnimateAction(std::vector<std::string> frames, std::vector<Rect> regions, float delay)
        : IntervalAction(delay * float(std::max(frames.size(), regions.size()))),
          frames_(std::move(frames)), regions_(std::move(regions)), delay_(delay) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        shown_ = -1;
    }
    void update(float p) override {
        size_t n = std::max(frames_.size(), regions_.size());
        if (n == 0) return;
        int i = delay_ > 0 ? static_cast<int>(elapsed_ / delay_ + 1e-4f) : 0;
        if (p >= 1) i = int(n) - 1;
        i = std::clamp(i, 0, int(n) - 1);
        if (i == shown_) return;
        shown_ = i;
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (!sprite) return;
        if (!frames_.empty()) sprite->setSpriteFrame(frames_[size_t(i)]);
        else sprite->setTextureRect(regions_[size_t(i)]);
    }
    // Until the next frame is due (the last one shows until the end).
    float timeToNextChange() const override {
        size_t n = std::max(frames_.size(), regions_.size());
        if (shown_ < 0 || delay_ <= 0 || n == 0) return 0;
        float next = shown_ + 1 < int(n) ? delay_ * float(shown_ + 1) : duration_;
        return std::max(0.0f, next - elapsed_);
    }
private:
    std::vector<std::string> frames_;
    std::vector<Rect> regions_;
    float delay_;
    int shown_ = -1;
};

}  // namespace

namespace {
// A NaN or infinite time or place would pass through every step unnoticed and leave the
// node nowhere (or the action never done), so the factories refuse one.
bool finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}
std::string seconds(float d) { return std::to_string(d) + " s"; }
std::string point(Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
}  // namespace

Ptr<Action> moveBy(float d, Vec2 delta) {
    ENG_CHECK_OR(finite({d, delta.x, delta.y}), "moveBy needs a finite time and distance (given " + seconds(d) +
                                                    " and " + point(delta) + ")", nullptr);
    return make<MoveByAction>(d, delta);
}
Ptr<Action> moveTo(float d, Vec2 p) {
    ENG_CHECK_OR(finite({d, p.x, p.y}), "moveTo needs a finite time and place (given " + seconds(d) + " and " +
                                            point(p) + ")", nullptr);
    return make<MoveToAction>(d, p);
}
Ptr<Action> scaleBy(float d, float f) {
    ENG_CHECK_OR(finite({d, f}), "scaleBy needs a finite time and factor (given " + seconds(d) + " and " +
                                     std::to_string(f) + ")", nullptr);
    return make<ScaleAction>(d, f, true);
}
Ptr<Action> scaleTo(float d, float s) {
    ENG_CHECK_OR(finite({d, s}), "scaleTo needs a finite time and scale (given " + seconds(d) + " and " +
                                     std::to_string(s) + ")", nullptr);
    return make<ScaleAction>(d, s, false);
}
Ptr<Action> fadeTo(float d, uint8_t o) {
    ENG_CHECK_OR(finite({d}), "fadeTo needs a finite time (given " + seconds(d) + ")", nullptr);
    return make<FadeToAction>(d, o);
}
Ptr<Action> fadeOut(float d) {
    ENG_CHECK_OR(finite({d}), "fadeOut needs a finite time (given " + seconds(d) + ")", nullptr);
    return make<FadeToAction>(d, 0);
}
Ptr<Action> delayTime(float d) {
    ENG_CHECK_OR(finite({d}), "delayTime needs a finite time (given " + seconds(d) + ")", nullptr);
    return make<DelayAction>(d);
}
namespace {
bool allPresent(const std::vector<Ptr<Action>>& actions) {
    return std::all_of(actions.begin(), actions.end(), [](const Ptr<Action>& a) { return a != nullptr; });
}
}  // namespace

Ptr<Action> sequence(std::vector<Ptr<Action>> a) {
    ENG_CHECK_OR(allPresent(a), "a sequence was given no action among its steps", nullptr);
    return make<SequenceAction>(std::move(a));
}
Ptr<Action> spawn(std::vector<Ptr<Action>> a) {
    ENG_CHECK_OR(allPresent(a), "a spawn was given no action among its parts", nullptr);
    return make<SpawnAction>(std::move(a));
}
Ptr<Action> callFunc(std::function<void()> fn) {
    return make<InstantAction>([fn = std::move(fn)](Node*) { if (fn) fn(); });
}
Ptr<Action> removeSelf() {
    return make<InstantAction>([](Node* t) { if (t) t->removeFromParent(); });
}
Ptr<Action> repeat(Ptr<Action> a, int times) {
    ENG_CHECK_OR(a, "repeat was given no action", nullptr);
    return make<RepeatAction>(std::move(a), times < 1 ? 1 : times);
}
Ptr<Action> repeatForever(Ptr<Action> a) {
    ENG_CHECK_OR(a, "repeatForever was given no action", nullptr);
    return make<RepeatAction>(std::move(a), 0);
}
Ptr<Action> ease(Ptr<Action> a, Easing e) {
    ENG_CHECK_OR(a, "ease was given no action", nullptr);
    return make<EaseAction>(std::move(a), e);
}
Ptr<Action> animateFrames(std::vector<std::string> f, float d) {
    ENG_CHECK_OR(finite({d}), "animateFrames needs a finite time a frame (given " + seconds(d) + ")", nullptr);
    return make<AnimateAction>(std::move(f), std::vector<Rect>{}, d);
}
Ptr<Action> animateRegions(std::vector<Rect> r, float d) {
    ENG_CHECK_OR(finite({d}), "animateRegions needs a finite time a frame (given " + seconds(d) + ")", nullptr);
    return make<AnimateAction>(std::vector<std::string>{}, std::move(r), d);
}

}  // namespace eng
