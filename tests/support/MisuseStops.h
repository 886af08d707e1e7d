// In the test program a failed engine check aborts the test run (misuse stops), as in a
// debug build, so no test passes over a refused call unnoticed. A test of a refusal itself
// holds a MisuseStopsOff for as long as it provokes one.
#pragma once
#include "base/Check.h"

namespace test {

class MisuseStopsOff {
public:
    MisuseStopsOff() : previous_(eng::setMisuseStops(false)) {}
    ~MisuseStopsOff() { eng::setMisuseStops(previous_); }
    MisuseStopsOff(const MisuseStopsOff&) = delete;
    MisuseStopsOff& operator=(const MisuseStopsOff&) = delete;

private:
    bool previous_;
};

}  // namespace test
