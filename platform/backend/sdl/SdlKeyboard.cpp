#include "backend/sdl/SdlKeyboard.h"

#include <SDL.h>

#include "scene/Director.h"

namespace eng {

bool handleKeyboardEvent(const SDL_Event& e, Director& director) {
    switch (e.type) {
        case SDL_TEXTINPUT: director.textTyped(e.text.text); return true;
        case SDL_KEYDOWN:
            if (!director.wantsTextInput()) return true;
            if (e.key.keysym.sym == SDLK_BACKSPACE) director.textKey(TextKey::Erase);
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                director.textKey(TextKey::Enter);
            return true;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                (e.key.keysym.sym == SDLK_BACKSPACE && !director.wantsTextInput()))
                director.keyReleased(KeyCode::Back);
            return true;
        default: return false;
    }
}

}  // namespace eng
