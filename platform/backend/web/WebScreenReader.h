// Keeps the page's screen-reader mirror (tamu_a11y.js) in step with the scene: real
// buttons named as the game names its buttons, grouped under the question, and a live
// region saying what the voice says.
#pragma once

namespace eng {
// Called once a frame; rebuilds the mirror only when the screen's buttons changed.
void syncScreenReader();
}  // namespace eng
