// Typed text in the browser: while a screen takes typed text (Director::wantsTextInput) a
// hidden text input of the page has the focus (tamu_text.js), so a phone's keyboard and
// an input method reach the game; its text, its compositions and its Backspace and Enter
// come to the director as the desktop's SDL text events do.
#pragma once

namespace eng {

// Follows the director: focuses the page's text input when a screen starts taking text,
// lets it go when none does. Called every frame.
void syncTextInput();

// Whether the page's text input has the focus (its keys are then its own, not the canvas's).
bool textInputFocused();

}  // namespace eng
