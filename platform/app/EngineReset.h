// One call that puts the engine back as a fresh start finds it, for tests between one
// case and the next: no scene, schedule or action; no sprite sheet or picture loaded; no
// sound request recorded; no settings store attached and no setting in memory; no missing
// asset counted. The backend (window, device) is left as it is.
#pragma once

namespace eng {

void resetEngine();

}  // namespace eng
