// Guards at the engine's public entries against misuse: a null node, a node added to
// itself or to its own descendant, removing a node that is not a child, a null scene.
// A failed check logs why as an error and refuses the call: the function returns at once
// and changes nothing. Where misuse stops (debug builds, and the test program for every
// test that does not turn it off), it then aborts, so the fault is found where it is made.
//
//   ENG_CHECK(child != this, "a node cannot be its own child");          // in a void function
//   ENG_CHECK_OR(action, "runAction needs an action", nullptr);         // returns nullptr
#pragma once
#include <string>

namespace eng {

// Logs "misuse in WHERE: REASON" and aborts when misuse stops.
void reportMisuse(const char* where, const std::string& reason);

// Whether a failed check aborts after logging: on in debug builds, off in release ones.
bool misuseStops();
// Returns the previous setting. Tests turn stopping on for the whole program and off
// around a check of the refusal itself (see MisuseStopsOff in the tests).
bool setMisuseStops(bool stop);

}  // namespace eng

#define ENG_CHECK_OR(condition, reason, value)               \
    do {                                                     \
        if (!(condition)) {                                  \
            ::eng::reportMisuse(__func__, (reason));         \
            return value;                                    \
        }                                                    \
    } while (false)

#define ENG_CHECK(condition, reason) ENG_CHECK_OR(condition, reason, )
