// The director runs one scene at a time. step(dt) applies a pending scene change, then
// runs the scheduler and the actions (both its own), and advances a transition;
// drawFrame() draws.
// Scene changes asked for during a step (a button handler, a scheduled callback) are
// applied at the start of the next step, so the old screen is never freed under the
// code that asked to leave it. A screen a loading scene builds (TextureCache::
// DeferDecoding) has its pictures decoded over two frames: a sheet page's worth at the
// end of the step that built it, the rest at the start of the step that shows it.
#pragma once
#include <functional>
#include <limits>
#include <string>

#include "actions/ActionManager.h"
#include "backend/RenderDevice.h"
#include "input/Touch.h"
#include "scene/DisplayList.h"
#include "scene/Focus.h"
#include "scene/Layer.h"
#include "scene/Scheduler.h"

namespace eng {

enum class TransitionKind { None, Fade, PageTurnForward, PageTurnBackward };

class Director {
public:
    static Director& instance();

    // Design area shown whole (show-all): uniformly scaled and letter-boxed.
    void setDesignResolution(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    // The device every picture and text is made on (null: no drawing, sizes only).
    void setRenderDevice(RenderDevice* device);
    RenderDevice* renderDevice() const { return device_; }

    // The timed callbacks and the running actions of every node.
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene, TransitionKind kind = TransitionKind::None, float duration = 0.5f);
    // The scene that is shown (during a transition: the incoming one).
    Scene* runningScene() const;
    bool isInTransition() const { return transition_.active; }

    void step(float dt);
    // Draws the whole frame (headless shots, and whenever the window needs all of it).
    void drawFrame();
    // Draws the frame only where it differs from the one drawn last (all of it when the
    // device keeps no earlier frame); false when nothing differed and nothing was drawn.
    bool drawChangedFrame();
    // The next frame is drawn whole (the window was resized or uncovered).
    void invalidateFrame() { lastFrame_.clear(); }
    // Seconds until the next frame can differ from the last one without input: 0 while
    // something moves (an action, a transition, an every-frame update), the time of the
    // next scheduled callback otherwise, infinity when only input can change anything.
    double timeToNextChange() const;
    // The changed areas of the last drawChangedFrame (framebuffer pixels).
    const std::vector<Rect>& lastChangedAreas() const { return changed_; }
    // The draw commands of the frame drawn last.
    const std::vector<DrawCommand>& lastFrameCommands() const { return lastFrame_.commands(); }
    double elapsedTime() const { return elapsed_; }
    unsigned frameCount() const { return frames_; }

    // The frame loop stops in the background: no time passes, nothing is drawn.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Pausing stops scheduler and actions but keeps drawing and input.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    // Input, in design units.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void keyReleased(KeyCode key);
    // A key of keyboard or switch play: offered first to the nodes that listen for keys
    // (front-most first), then moves the focus or presses (Enter ends typing while a
    // screen takes typed text). False when nothing used it (Erase with no number pad: the
    // backends then take Backspace as the back key).
    bool keyPressed(PlayKey key);
    Focus& focus() { return focus_; }
    const Focus& focus() const { return focus_; }
    // Typed text goes to the front-most running node with a text listener.
    bool wantsTextInput() const;
    void textTyped(const std::string& text);
    void textKey(TextKey key);
    void textComposing(const std::string& text);  // "" when the input method's word ends
    // Where the typed text is shown, in design units (empty when nothing takes text or the
    // taker shows it anywhere).
    Rect textArea() const;
    // Framebuffer pixels (top-left origin) to design units, through the letter-box.
    Vec2 pixelsToDesign(Vec2 pixels) const;
    Transform designToPixels() const;

    // Drops every scene, action and schedule, and the overlay (tests; the end of the program).
    void reset();

    // Called at the end of every step with its dt, by a service below the scenes that
    // needs the frame's time (the device's voice: its events and timeouts); it answers in
    // how many seconds it wants the next step (infinity: none). Kept through reset().
    void setStepHook(std::function<double(double dt)> hook) { stepHook_ = std::move(hook); }

    // A node drawn over every screen and transition (the captions), updated each step
    // while the game runs; it takes no touches. Null removes it.
    void setOverlay(Ptr<Node> overlay) { overlay_ = std::move(overlay); }
    Node* overlay() const { return overlay_.get(); }

private:
    Director();
    // What the frame that builds a screen under DeferDecoding decodes of its pictures: one
    // 1024 x 2048 sheet page, or several smaller pictures.
    static constexpr size_t kDecodePixelsPerFrame = 1024 * 2048;
    void applyPendingScene();
    void finishTransition();
    void retireOutgoing();
    void drawTransition(DrawContext& ctx);
    void record(DisplayList& list);

    // First, so they outlive the scenes they hold callbacks and actions of.
    Scheduler scheduler_;
    ActionManager actionManager_;

    Size designSize_{720, 1280};
    double frameInterval_ = 1.0 / 60;
    RenderDevice* device_ = nullptr;

    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    Ptr<Node> overlay_;
    std::function<double(double)> stepHook_;
    double hookWantsStepIn_ = std::numeric_limits<double>::infinity();
    TransitionKind pendingKind_ = TransitionKind::None;
    float pendingDuration_ = 0;

    struct Transition {
        bool active = false;
        TransitionKind kind = TransitionKind::None;
        float duration = 0, elapsed = 0;
        Ptr<Scene> outgoing;
        // A fade to a screen built under DeferDecoding: the old screen goes at the darkest
        // point, and only then are the new one's pictures decoded.
        bool decodeAtDarkest = false;
    } transition_;

    bool animating_ = true, paused_ = false, ended_ = false;
    double elapsed_ = 0;
    unsigned frames_ = 0;

    struct ActiveTouch {
        int id = -1;
        Ptr<Node> owner;
        Touch touch;
    };
    std::vector<ActiveTouch> touches_;
    Focus focus_;

    bool screenGone_ = false;  // its pictures are let go after this step
    DisplayList lastFrame_, frame_;
    std::vector<Rect> changed_;
};

}  // namespace eng
