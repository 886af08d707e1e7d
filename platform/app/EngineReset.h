// One call that puts the engine back as a fresh start finds it (Engine::reset(), see
// app/Engine.h): for tests between one case and the next.
#pragma once

namespace eng {

void resetEngine();

}  // namespace eng
