// The wall clock the game reads for "the current time" (seeding the generator). In the
// headless mode it is virtual: it starts from a given second and moves only with the
// director's steps, so a seeded run repeats exactly.
#pragma once
#include <cstdint>

namespace eng {

int64_t currentTimeSeconds();
void useVirtualClock(int64_t startSeconds);  // from now on time is virtual
void advanceVirtualClock(double seconds);    // called by the director in virtual mode
bool isVirtualClock();
void useRealClock();                         // back to the wall clock (the engine's reset)

}  // namespace eng
