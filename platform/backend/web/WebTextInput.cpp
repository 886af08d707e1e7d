#include "backend/web/WebTextInput.h"

#include <emscripten.h>

#include "input/Touch.h"
#include "scene/Director.h"

namespace {
// clang-format off
EM_JS(void, tamu_text_want, (int on), { TamuText.want(!!on); });
EM_JS(int, tamu_text_focused, (), { return TamuText.focused() ? 1 : 0; });
// clang-format on

bool g_textWanted = false;
}  // namespace

namespace eng {

void syncTextInput() {
    const bool wanted = Director::instance().wantsTextInput();
    if (wanted == g_textWanted) return;
    g_textWanted = wanted;
    tamu_text_want(wanted ? 1 : 0);
}

bool textInputFocused() { return tamu_text_focused() != 0; }

}  // namespace eng

// The page's text input (tamu_text.js): a word typed or chosen, the word an input method
// is composing ("" when it ends), Backspace (0) and Enter (1).
extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebTextTyped(const char* text) {
    eng::Director::instance().textTyped(text ? text : "");
}

extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebTextComposing(const char* text) {
    eng::Director::instance().textComposing(text ? text : "");
}

extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebTextKey(int key) {
    eng::Director::instance().textKey(key == 0 ? eng::TextKey::Erase : eng::TextKey::Enter);
    eng::syncTextInput();  // Enter ends the typing: the keyboard goes at once, not a frame later
}

// Whether a screen takes typed text now: a tap on the canvas then gives the input the focus.
extern "C" EMSCRIPTEN_KEEPALIVE int tamuWebWantsText() { return eng::Director::instance().wantsTextInput() ? 1 : 0; }
