#include "scene/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/Check.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "resources/TextureCache.h"
#include "scene/DrawContext.h"

namespace eng {

Director& Director::instance() {
    static Director d;
    return d;
}

// The running scene goes with the director when the program ends, and its pictures let go
// of their textures then: the picture cache is made first, so that it is gone only after
// the director (statics are destroyed in the reverse order of their making).
Director::Director() { TextureCache::instance(); }

void Director::setRenderDevice(RenderDevice* device) {
    device_ = device;
    TextureCache::instance().setDevice(device);
}

void Director::runWithScene(Scene* scene) {
    ENG_CHECK(scene, "runWithScene was given no scene");
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = Ptr<Scene>(scene);
    running_->onEnter();
}

void Director::replaceScene(Scene* scene, TransitionKind kind, float duration) {
    ENG_CHECK(scene, "replaceScene was given no scene");
    ENG_CHECK(std::isfinite(duration) && duration >= 0, "a transition needs a duration of 0 s or more");
    pending_ = Ptr<Scene>(scene);
    pendingKind_ = kind;
    pendingDuration_ = duration;
}

Scene* Director::runningScene() const { return running_.get(); }

static void retire(Ptr<Scene>& scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene.reset();
}

void Director::applyPendingScene() {
    if (!pending_) return;
    // A screen a loading scene built shows with every picture decoded: what the frame
    // that built it left is decoded now.
    // A fade shows no more than one screen at a time, so the new screen's pictures can wait
    // for the old one to go: the two screens' pictures are never held together.
    TextureCache& pictures = TextureCache::instance();
    if (transition_.active) finishTransition();
    bool transitions = pendingKind_ != TransitionKind::None && pendingDuration_ > 0 && running_;
    bool decodeAtDarkest = transitions && pendingKind_ == TransitionKind::Fade && pictures.hasQueued();
    if (pictures.hasQueued() && !decodeAtDarkest) pictures.decodeQueued(SIZE_MAX);
    Ptr<Scene> next = std::move(pending_);
    pending_.reset();
    // A touch that began on the old screen ends nowhere, and the focus ring leaves it.
    touches_.clear();
    focus_.screenChanged();
    if (!transitions) {
        retire(running_);
        screenGone_ = true;
        running_ = next;
        running_->onEnter();
        return;
    }
    // The old screen stops reacting at once; the new one starts living at once, as the
    // transition reveals it.
    transition_.active = true;
    transition_.kind = pendingKind_;
    transition_.duration = pendingDuration_;
    transition_.elapsed = 0;
    transition_.outgoing = running_;
    transition_.decodeAtDarkest = decodeAtDarkest;
    if (running_->isRunning()) running_->onExit();
    running_ = next;
    running_->onEnter();
}

void Director::finishTransition() {
    retireOutgoing();
    transition_ = Transition{};
}

// The step that retires the old screen lets go of its pictures, and then decodes the new
// screen's when they were waiting for that.
void Director::retireOutgoing() {
    if (transition_.outgoing) {
        retire(transition_.outgoing);
        screenGone_ = true;
    }
    transition_.decodeAtDarkest = false;
}

void Director::step(float dt) {
    ENG_CHECK(std::isfinite(dt) && dt >= 0, "step needs a time of 0 s or more");
    if (!animating_ || ended_) return;
    applyPendingScene();
    elapsed_ += dt;
    ++frames_;
    advanceVirtualClock(dt);
    if (!paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
        if (!transition_.active) focus_.update(dt);
        if (overlay_) overlay_->update(dt);
    }
    if (transition_.active) {
        transition_.elapsed += dt;
        if (transition_.elapsed >= transition_.duration - 1e-5f) finishTransition();
        else if (transition_.decodeAtDarkest && transition_.elapsed >= transition_.duration / 2) retireOutgoing();
    }
    if (screenGone_) {
        // After the updates above, which let go of the gone screen's last nodes.
        screenGone_ = false;
        TextureCache::instance().releaseUnused();
    }
    // The frame that built a screen under DeferDecoding decodes a sheet page's worth of its
    // pictures, the step that shows it the rest: two frames share the work that one did,
    // and the screen shows on the same frame as before. Pictures noted for no screen
    // waiting to show are decoded before this frame is drawn.
    if (TextureCache::instance().hasQueued() && !transition_.decodeAtDarkest)
        TextureCache::instance().decodeQueued(pending_ ? kDecodePixelsPerFrame : SIZE_MAX);
    if (stepHook_) hookWantsStepIn_ = stepHook_(dt);
}

Transform Director::designToPixels() const {
    Size fb = device_ ? device_->framebufferSize() : designSize_;
    float s = std::min(fb.width / designSize_.width, fb.height / designSize_.height);
    float ox = (fb.width - designSize_.width * s) / 2;
    float oy = (fb.height - designSize_.height * s) / 2;
    // x' = ox + s x ; y' = oy + s (H - y)
    return Transform{s, 0, 0, -s, ox, oy + s * designSize_.height};
}

Vec2 Director::pixelsToDesign(Vec2 p) const { return designToPixels().inverse().apply(p); }

double Director::timeToNextChange() const {
    if (pending_ || transition_.active) return 0;
    if (paused_) return std::numeric_limits<double>::infinity();
    return std::min({actionManager_.timeToNextChange(), scheduler_.timeToNextCall(), focus_.timeToNextStep(),
                     stepHook_ ? hookWantsStepIn_ : std::numeric_limits<double>::infinity()});
}

void Director::record(DisplayList& list) {
    list.clear();
    DrawContext ctx(list, designToPixels());
    // Letter-box: only the design area is drawn into.
    ctx.pushClip(Rect(0, 0, designSize_.width, designSize_.height));
    if (transition_.active) drawTransition(ctx);
    else if (running_) running_->visit(ctx, Transform{});
    if (overlay_) overlay_->visit(ctx, Transform{});
    if (running_ && !transition_.active) focus_.drawRing(ctx);  // last, so no picture covers it
    ctx.popClip();
}

void Director::drawFrame() {
    if (!device_ || !animating_) return;
    record(frame_);
    device_->beginFrame(Color4{0, 0, 0, 255});
    frame_.replay(*device_);
    device_->endFrame();
    std::swap(frame_, lastFrame_);
    Size fb = device_->framebufferSize();
    changed_.assign(1, Rect(0, 0, fb.width, fb.height));
}

bool Director::drawChangedFrame() {
    if (!device_ || !animating_) return false;
    if (lastFrame_.empty() || !device_->keepsPreviousFrame()) {
        record(frame_);
        bool same = !lastFrame_.empty() && changedAreas(lastFrame_, frame_).empty();
        if (same) return false;
        std::swap(frame_, lastFrame_);
        device_->beginFrame(Color4{0, 0, 0, 255});
        lastFrame_.replay(*device_);
        device_->endFrame();
        Size fb = device_->framebufferSize();
        changed_.assign(1, Rect(0, 0, fb.width, fb.height));
        return true;
    }
    record(frame_);
    changed_ = changedAreas(lastFrame_, frame_);
    if (changed_.empty()) return false;
    std::swap(frame_, lastFrame_);
    const Color4 black{0, 0, 0, 255};
    for (const Rect& area : changed_) {
        // What was there goes first: the letter-box and anything that moved away.
        device_->setClip(&area);
        Rect a = area;
        device_->fillQuad(Quad{{{a.minX(), a.minY()}, {a.maxX(), a.minY()}, {a.maxX(), a.maxY()}, {a.minX(), a.maxY()}}},
                          black);
        lastFrame_.replay(*device_, &area);
    }
    device_->setClip(nullptr);
    device_->endPartialFrame(changed_);
    return true;
}

void Director::drawTransition(DrawContext& ctx) {
    float t = transition_.duration > 0 ? std::clamp(transition_.elapsed / transition_.duration, 0.0f, 1.0f) : 1;
    Rect all(0, 0, designSize_.width, designSize_.height);
    Scene* out = transition_.outgoing.get();
    Scene* in = running_.get();
    switch (transition_.kind) {
        case TransitionKind::Fade: {
            // Through black: the old screen darkens in the first half, the new one
            // brightens in the second.
            Scene* shown = t < 0.5f ? out : in;
            float dark = t < 0.5f ? t * 2 : (1 - t) * 2;
            if (shown) shown->visit(ctx, Transform{});
            ctx.fillRect(Transform{}, all, Color4{0, 0, 0, uint8_t(std::clamp(dark, 0.0f, 1.0f) * 255)});
            break;
        }
        case TransitionKind::PageTurnForward:
        case TransitionKind::PageTurnBackward: {
            // A page turns about the left edge: forward, the old page folds away to the
            // left over the new one; backward, the new page unfolds over the old one.
            bool forward = transition_.kind == TransitionKind::PageTurnForward;
            Scene* under = forward ? in : out;
            Scene* page = forward ? out : in;
            float width = forward ? 1 - t : t;
            if (under) under->visit(ctx, Transform{});
            if (page && width > 0.001f) {
                Transform squash = Transform::scaling(width, 1);
                ctx.pushClip(Rect(0, 0, designSize_.width * width, designSize_.height));
                page->visit(ctx, squash);
                // Shade the page as it turns, and the fold's shadow on the page below.
                ctx.fillRect(Transform{}, Rect(0, 0, designSize_.width * width, designSize_.height),
                             Color4{0, 0, 0, uint8_t((1 - width) * 110)});
                ctx.popClip();
                float edge = designSize_.width * width;
                ctx.fillRect(Transform{}, Rect(edge, 0, 24, designSize_.height), Color4{0, 0, 0, 60});
            }
            break;
        }
        case TransitionKind::None:
            if (in) in->visit(ctx, Transform{});
            break;
    }
}

namespace {
// Nodes with touch listeners under `node`, in draw order; hidden subtrees are skipped.
void collectTouchNodes(Node* node, std::vector<Ptr<Node>>& out) {
    if (!node->isVisible()) return;
    auto kids = node->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) collectTouchNodes(kids[i], out);
    if (node->touchListener() && node->isRunning()) out.emplace_back(node);
    for (; i < kids.size(); ++i) collectTouchNodes(kids[i], out);
}
void collectKeyNodes(Node* node, std::vector<Ptr<Node>>& out) {
    auto kids = node->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) collectKeyNodes(kids[i], out);
    if (node->keyListener() && node->isRunning()) out.emplace_back(node);
    for (; i < kids.size(); ++i) collectKeyNodes(kids[i], out);
}
}  // namespace

void Director::touchBegan(int id, Vec2 location) {
    if (!running_ || transition_.active || !animating_) return;
    // A finger hides the focus ring; with switch access on, it is the switch.
    if (focus_.touchStarted()) return;
    touchCancelled(id);
    std::vector<Ptr<Node>> nodes;
    collectTouchNodes(running_, nodes);
    Touch touch{id, location, location, location};
    // Front-most first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Ptr<Node> n = *it;
        if (!n->isRunning() || !n->touchListener()) continue;
        auto began = n->touchListener()->began;
        if (began && began(touch)) {
            touches_.push_back({id, n, touch});
            return;
        }
    }
}

void Director::touchMoved(int id, Vec2 location) {
    for (auto& t : touches_) {
        if (t.id != id) continue;
        t.touch.previousLocation = t.touch.location;
        t.touch.location = location;
        Ptr<Node> owner = t.owner;
        Touch touch = t.touch;
        if (owner->isRunning() && owner->touchListener() && owner->touchListener()->moved)
            owner->touchListener()->moved(touch);
        return;
    }
}

void Director::touchEnded(int id, Vec2 location) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.id == id; });
    if (it == touches_.end()) return;
    ActiveTouch t = *it;
    touches_.erase(it);
    t.touch.previousLocation = t.touch.location;
    t.touch.location = location;
    if (t.owner->isRunning() && t.owner->touchListener() && t.owner->touchListener()->ended)
        t.owner->touchListener()->ended(t.touch);
}

void Director::touchCancelled(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.id == id; });
    if (it == touches_.end()) return;
    ActiveTouch t = *it;
    touches_.erase(it);
    if (t.owner->isRunning() && t.owner->touchListener() && t.owner->touchListener()->cancelled)
        t.owner->touchListener()->cancelled(t.touch);
}

void Director::keyReleased(KeyCode key) {
    if (!running_ || transition_.active || !animating_) return;
    std::vector<Ptr<Node>> nodes;
    collectKeyNodes(running_, nodes);
    for (auto& n : nodes) {
        if (!n->isRunning() || !n->keyListener()) continue;
        auto released = n->keyListener()->released;
        if (released) released(key);
    }
}

bool Director::keyPressed(PlayKey key) {
    if (!running_ || transition_.active || !animating_) return false;
    if (key == PlayKey::Enter && wantsTextInput()) {
        textKey(TextKey::Enter);
        return true;
    }
    std::vector<Ptr<Node>> nodes;
    collectKeyNodes(running_, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Node* n = it->get();
        if (!n->isRunning() || !n->keyListener() || !n->keyListener()->pressed) continue;
        auto pressed = n->keyListener()->pressed;
        if (pressed(key)) return true;
    }
    const bool twoSwitches = focus_.activeSwitchAccess() == SwitchAccess::TwoSwitches;
    switch (key) {
        case PlayKey::Tab: focus_.move(FocusMove::Next); break;
        case PlayKey::ShiftTab: focus_.move(FocusMove::Previous); break;
        case PlayKey::Up: focus_.move(FocusMove::Up); break;
        case PlayKey::Down: focus_.move(FocusMove::Down); break;
        case PlayKey::Left: focus_.move(FocusMove::Left); break;
        case PlayKey::Right: focus_.move(FocusMove::Right); break;
        case PlayKey::Space:
            if (twoSwitches) {
                focus_.move(FocusMove::Next);
                break;
            }
            [[fallthrough]];
        case PlayKey::Enter:
            // The first press of a key only shows where the ring is.
            if (!focus_.ringShown() || !focus_.focused()) focus_.showRing();
            else focus_.press();
            break;
        case PlayKey::Digit1:
        case PlayKey::Digit2:
        case PlayKey::Digit3:
        case PlayKey::Digit4: return focus_.pressNumberedChoice(1 + int(key) - int(PlayKey::Digit1));
        default: return false;  // the other digits and Erase, with no number pad to take them
    }
    return true;
}

namespace {
// The front-most running node under `node` that takes typed text, or null.
Node* textNode(Node* node) {
    Node* found = nullptr;
    auto kids = node->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
        if (Node* n = textNode(kids[i])) found = n;
    if (node->textListener() && node->isRunning()) found = node;
    for (; i < kids.size(); ++i)
        if (Node* n = textNode(kids[i])) found = n;
    return found;
}
}  // namespace

bool Director::wantsTextInput() const {
    return Node::anyTextListener() && running_ && textNode(running_) != nullptr;
}

void Director::textTyped(const std::string& text) {
    if (!running_ || transition_.active || !animating_ || text.empty()) return;
    Ptr<Node> n(textNode(running_));
    // A copy: the listener may remove itself.
    if (auto typed = n ? n->textListener()->typed : nullptr) typed(text);
}

void Director::textKey(TextKey key) {
    if (!running_ || transition_.active || !animating_) return;
    Ptr<Node> n(textNode(running_));
    if (auto pressed = n ? n->textListener()->key : nullptr) pressed(key);
}

Rect Director::textArea() const {
    Node* n = running_ ? textNode(running_) : nullptr;
    if (!n || n->textListener()->area.size.width <= 0) return Rect();
    const Rect& area = n->textListener()->area;
    const Vec2 from = n->convertToWorldSpace(area.origin);
    const Vec2 to = n->convertToWorldSpace(area.origin + Vec2(area.size.width, area.size.height));
    return Rect(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y));
}

void Director::textComposing(const std::string& text) {
    if (!running_ || transition_.active || !animating_) return;
    Ptr<Node> n(textNode(running_));
    if (auto composing = n ? n->textListener()->composing : nullptr) composing(text);
}

void Director::reset() {
    touches_.clear();
    focus_.reset();
    pending_.reset();
    if (transition_.active) finishTransition();
    retire(running_);
    overlay_.reset();
    scheduler_.clear();
    actionManager_.clear();
    actionManager_.update(0);
    scheduler_.update(0);
    animating_ = true;
    paused_ = false;
    ended_ = false;
    elapsed_ = 0;
    frames_ = 0;
}

}  // namespace eng
