// The desktop's keyboard as the director takes it: Escape, Backspace and the Android back
// key are the back key when released. While a screen takes typed text
// (Director::wantsTextInput) SDL's text events are typed text, Backspace erases (again and
// again while held) instead of going back, and Enter ends the typing. Otherwise Tab,
// Shift+Tab, the arrows, Space, Enter and the digits 1 to 4 are the keys of keyboard and
// switch play (Director::keyPressed), taken as they go down.
#pragma once

union SDL_Event;

namespace eng {

class Director;

// Hands a key or text event on; false for any other event.
bool handleKeyboardEvent(const SDL_Event& e, Director& director);

}  // namespace eng
