#include "backend/sdl/SdlKeyboard.h"

#include <SDL.h>

#include "scene/Director.h"

namespace eng {

namespace {
// The keys of keyboard and switch play; false for any other key.
bool playKeyOf(const SDL_Keysym& key, PlayKey& out) {
    switch (key.sym) {
        case SDLK_TAB: out = (key.mod & KMOD_SHIFT) ? PlayKey::ShiftTab : PlayKey::Tab; return true;
        case SDLK_UP: out = PlayKey::Up; return true;
        case SDLK_DOWN: out = PlayKey::Down; return true;
        case SDLK_LEFT: out = PlayKey::Left; return true;
        case SDLK_RIGHT: out = PlayKey::Right; return true;
        case SDLK_SPACE: out = PlayKey::Space; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out = PlayKey::Enter; return true;
        case SDLK_1: case SDLK_KP_1: out = PlayKey::Digit1; return true;
        case SDLK_2: case SDLK_KP_2: out = PlayKey::Digit2; return true;
        case SDLK_3: case SDLK_KP_3: out = PlayKey::Digit3; return true;
        case SDLK_4: case SDLK_KP_4: out = PlayKey::Digit4; return true;
        case SDLK_5: case SDLK_KP_5: out = PlayKey::Digit5; return true;
        case SDLK_6: case SDLK_KP_6: out = PlayKey::Digit6; return true;
        case SDLK_7: case SDLK_KP_7: out = PlayKey::Digit7; return true;
        case SDLK_8: case SDLK_KP_8: out = PlayKey::Digit8; return true;
        case SDLK_9: case SDLK_KP_9: out = PlayKey::Digit9; return true;
        case SDLK_0: case SDLK_KP_0: out = PlayKey::Digit0; return true;
        default: return false;
    }
}
}  // namespace

bool handleKeyboardEvent(const SDL_Event& e, Director& director) {
    switch (e.type) {
        case SDL_TEXTINPUT: director.textTyped(e.text.text); return true;
        case SDL_TEXTEDITING: director.textComposing(e.edit.text); return true;
        case SDL_KEYDOWN:
            if (!director.wantsTextInput()) {
                // A switch held down repeats no presses.
                PlayKey key;
                if (!e.key.repeat && playKeyOf(e.key.keysym, key)) director.keyPressed(key);
                return true;
            }
            if (e.key.keysym.sym == SDLK_BACKSPACE) director.textKey(TextKey::Erase);
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                director.textKey(TextKey::Enter);
            return true;
        case SDL_KEYUP:
            // Backspace erases a digit on a number pad, else it is the back key.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                (e.key.keysym.sym == SDLK_BACKSPACE && !director.wantsTextInput() &&
                 !director.keyPressed(PlayKey::Erase)))
                director.keyReleased(KeyCode::Back);
            return true;
        default: return false;
    }
}

}  // namespace eng
