#include "backend/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "audio/Audio.h"
#include "backend/web/LocalStorageSettings.h"
#include "app/Engine.h"
#include "backend/web/WebAudioDevice.h"
#include "backend/web/WebDeviceVoice.h"
#include "backend/web/WebRenderDevice.h"
#include "backend/web/WebScreenReader.h"
#include "backend/web/WebTextInput.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "resources/FontCoverage.h"
#include "storage/Settings.h"

namespace {
// clang-format off
EM_JS(void, tamu_preload, (const char* root), { TamuWeb.preload(UTF8ToString(root)); });
// The fonts are loaded and the saved history is read back (tamu_storage.js).
EM_JS(int, tamu_preloaded, (), { return TamuWeb.ready && TamuStorage.ready ? 1 : 0; });
EM_JS(void, tamu_fit_canvas, (), { TamuWeb.fitCanvas(); });
EM_JS(double, tamu_css_scale, (), { return TamuWeb.cssScale(); });
EM_JS(void, tamu_set_status, (const char* text), {
    if (Module["setStatus"]) Module["setStatus"](UTF8ToString(text));
});
EM_JS(void, tamu_mark_ready, (), {
    TamuWeb.shown();
    window.tamuReady = true;
    window.dispatchEvent(new Event('tamuready'));
    if (Module["setStatus"]) Module["setStatus"]("");
});
// When the first picture reached the canvas, in the page's own clock (the lightness report reads it).
EM_JS(void, tamu_mark_first_frame, (), {
    if (window.tamuFirstFrameMs === undefined) window.tamuFirstFrameMs = performance.now();
    TamuWeb.shown();
});
EM_JS(double, tamu_driven_seed, (), { return TamuApp.drivenSeed(); });
EM_JS(void, tamu_install_app, (), { TamuApp.install(); });
EM_JS(void, tamu_hand_back, (), { TamuApp.handBack(); });
EM_JS(void, tamu_install_debug_hooks, (), {
    Module["tamuSceneClass"] = function () { return UTF8ToString(Module["_tamuWebSceneClass"]()); };
});
// clang-format on

constexpr const char* kCanvas = "#canvas";
}  // namespace

// Read-only: what the browser test waits for. Empty when no scene runs yet.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamuWebSceneClass() {
    static std::string name;
    name.clear();
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (scene && !scene->children().empty()) name = scene->children().front()->className();
    return name.c_str();
}

namespace eng {

// The DOM event callbacks, translated to the director's touches, keys and typed text.
struct WebInput {
    static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto* p = static_cast<WebPlatform*>(data);
        if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        Director& d = Director::instance();
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            p->mouseDown_ = true;
            d.touchBegan(0, p->toDesign(e->targetX, e->targetY));
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && p->mouseDown_) {
            d.touchMoved(0, p->toDesign(e->targetX, e->targetY));
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && p->mouseDown_) {
            p->mouseDown_ = false;
            d.touchEnded(0, p->toDesign(e->targetX, e->targetY));
        }
        return EM_TRUE;
    }

    // Touch ids 1.. (0 is the mouse); default handling is prevented, so the browser sends
    // no mouse events of its own for the same finger.
    static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto* p = static_cast<WebPlatform*>(data);
        Director& d = Director::instance();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            int id = 1 + int(t.identifier % 1000);
            Vec2 at = p->toDesign(t.targetX, t.targetY);
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART: d.touchBegan(id, at); break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE: d.touchMoved(id, at); break;
                case EMSCRIPTEN_EVENT_TOUCHEND: d.touchEnded(id, at); break;
                default: d.touchCancelled(id); break;
            }
        }
        return EM_TRUE;
    }

    static EM_BOOL keyUp(int, const EmscriptenKeyboardEvent* e, void*) {
        Director& d = Director::instance();
        // Backspace erases a digit on a number pad, else it is the back key.
        if (std::strcmp(e->key, "Escape") == 0 ||
            (std::strcmp(e->key, "Backspace") == 0 && !d.wantsTextInput() && !d.keyPressed(PlayKey::Erase))) {
            d.keyReleased(KeyCode::Back);
            return EM_TRUE;
        }
        return EM_FALSE;
    }

    // The keys of keyboard and switch play, taken as they go down (a held key repeats no
    // presses). Only the keys used are kept from the page.
    static EM_BOOL playKey(Director& d, const EmscriptenKeyboardEvent* e) {
        if (e->repeat) return EM_FALSE;
        // A key typed into another element of the page (a button of the screen reader's
        // mirror) is that element's: it presses through the page, not twice.
        const int elsewhere = EM_ASM_INT({
            var a = document.activeElement;
            return a && a !== document.body && a.tagName !== 'CANVAS' ? 1 : 0;
        });
        if (elsewhere) return EM_FALSE;
        static const struct {
            const char* name;
            PlayKey key;
        } keys[] = {{"ArrowUp", PlayKey::Up},       {"ArrowDown", PlayKey::Down}, {"ArrowLeft", PlayKey::Left},
                    {"ArrowRight", PlayKey::Right}, {" ", PlayKey::Space},        {"Enter", PlayKey::Enter},
                    {"1", PlayKey::Digit1},         {"2", PlayKey::Digit2},       {"3", PlayKey::Digit3},
                    {"4", PlayKey::Digit4},         {"5", PlayKey::Digit5},       {"6", PlayKey::Digit6},
                    {"7", PlayKey::Digit7},         {"8", PlayKey::Digit8},       {"9", PlayKey::Digit9},
                    {"0", PlayKey::Digit0}};
        if (std::strcmp(e->key, "Tab") == 0) {
            d.keyPressed(e->shiftKey ? PlayKey::ShiftTab : PlayKey::Tab);
            return EM_TRUE;
        }
        for (const auto& k : keys) {
            if (std::strcmp(e->key, k.name) != 0) continue;
            d.keyPressed(k.key);
            return EM_TRUE;
        }
        return EM_FALSE;
    }

    // While a screen takes typed text: a key that makes one character types it (the key
    // event's `key` is that character, in the keyboard's layout, dead keys composed),
    // Backspace erases, Enter ends. Shortcuts (Ctrl, Cmd) stay the browser's.
    static EM_BOOL keyDown(int, const EmscriptenKeyboardEvent* e, void*) {
        Director& d = Director::instance();
        if (e->metaKey || (e->ctrlKey && !e->altKey)) return EM_FALSE;
        if (!d.wantsTextInput()) return playKey(d, e);
        if (textInputFocused()) return EM_FALSE;  // the page's text input takes it (tamu_text.js)
        if (std::strcmp(e->key, "Backspace") == 0) {
            d.textKey(TextKey::Erase);
        } else if (std::strcmp(e->key, "Enter") == 0) {
            d.textKey(TextKey::Enter);
        } else if (decodeUtf8(e->key).size() == 1) {
            d.textTyped(e->key);
        } else {
            return EM_FALSE;  // Shift, Tab, arrows, "Dead" ...
        }
        return EM_TRUE;
    }

    static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        auto* p = static_cast<WebPlatform*>(data);
        if (!p->launched_ || bool(e->hidden) == p->hidden_) return EM_FALSE;
        p->hidden_ = e->hidden;
        if (p->hidden_) {
            // A hidden tab may be closed without notice: keep what was played.
            Settings::instance().flush();
            p->app_->applicationDidEnterBackground();
        } else {
            p->lastTime_ = emscripten_get_now();
            p->app_->applicationWillEnterForeground();
        }
        return EM_FALSE;
    }
};

Vec2 WebPlatform::toDesign(double cssX, double cssY) const {
    double scale = tamu_css_scale();
    return Director::instance().pixelsToDesign(Vec2(float(cssX * scale), float(cssY * scale)));
}

void WebPlatform::createView(const char*) {
    if (device_) return;
    tamu_fit_canvas();
    device_ = new WebRenderDevice();
    Director::instance().setRenderDevice(device_);
}

void WebPlatform::installInput() {
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, WebInput::mouse);
    // Moves and the release are followed outside the canvas too, so a drag that leaves it
    // still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebInput::mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebInput::mouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, WebInput::touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, WebInput::touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, WebInput::touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, WebInput::touch);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebInput::keyUp);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebInput::keyDown);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, WebInput::visibility);
}

void WebPlatform::run(Application& app) {
    app_ = &app;
    if (double seed = tamu_driven_seed(); seed >= 0) {
        driven_ = true;  // a test moves time on (tamuWebWait)
        useVirtualClock(int64_t(seed));
    }
    setViewProvider(this);
    Settings::instance().attach(std::make_unique<LocalStorageSettings>());
    Audio::instance().setDevice(std::make_unique<WebAudioDevice>());
    Engine::instance().useDeviceVoice(std::make_unique<WebDeviceVoice>());
    tamu_install_debug_hooks();
    tamu_set_status("Loading…");
    tamu_preload(assetRoot_.c_str());
    emscripten_set_main_loop_arg(&WebPlatform::frame, this, 0, EM_TRUE);
}

void WebPlatform::frame(void* self) { static_cast<WebPlatform*>(self)->tick(); }

void WebPlatform::launch() {
    launched_ = true;
    app_->applicationDidFinishLaunching();
    if (!device_) createView("Tamu");
    installInput();
    tamu_install_app();
    lastTime_ = emscripten_get_now();
}

void WebPlatform::tick() {
    if (!launched_) {
        if (!tamu_preloaded()) return;
        launch();
    }
    Director& director = Director::instance();
    if (director.isEnded()) {
        // A page cannot always close its own tab: say goodbye over the last picture and
        // hand back to the browser (the page before the game, or the app's first entry).
        Settings::instance().flush();
        emscripten_cancel_main_loop();
        tamu_set_status("See you soon! Reload the page to play again.");
        tamu_hand_back();
        return;
    }
    double now = emscripten_get_now();
    double dt = (now - lastTime_) / 1000.0;
    lastTime_ = now;
    if (!director.isAnimating()) return;
    // Pictures on their way (a screen just built, a question's page): the last frame
    // stays on the canvas and the game's time waits with it, as it would on a desktop
    // that decodes them before it goes on.
    if (device_ && device_->picturesPending()) return;
    tamu_fit_canvas();  // follows window resizes and rotation
    if (driven_) {  // time moves only when the test says so; the picture follows the canvas
        Audio::instance().update();  // the device's voice speaks in real time all the same
        director.drawFrame();
        syncScreenReader();
        syncTextInput();
        if (++framesShown_ == 10) tamu_mark_ready();
        return;
    }
    Size canvas = director.renderDevice() ? director.renderDevice()->framebufferSize() : Size();
    if (!(canvas == lastCanvas_)) director.invalidateFrame();  // a resized canvas starts blank
    lastCanvas_ = canvas;
    director.step(float(std::clamp(dt, 0.0, 0.1)));
    syncScreenReader();
    syncTextInput();
    if (device_->picturesPending()) return;  // drawn once they are in
    // Drawn only when it differs from the frame on the canvas.
    if (director.drawChangedFrame()) tamu_mark_first_frame();
    // A few frames in, the first screen is on the canvas.
    if (++framesShown_ == 10) tamu_mark_ready();
}

}  // namespace eng
