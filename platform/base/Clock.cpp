#include "base/Clock.h"

#include <ctime>

namespace eng {
namespace {
bool g_virtual = false;
double g_virtualNow = 0;
}  // namespace

int64_t currentTimeSeconds() {
    if (g_virtual) return static_cast<int64_t>(g_virtualNow);
    return static_cast<int64_t>(std::time(nullptr));
}
void useVirtualClock(int64_t startSeconds) {
    g_virtual = true;
    g_virtualNow = static_cast<double>(startSeconds);
}
void advanceVirtualClock(double seconds) {
    if (g_virtual) g_virtualNow += seconds;
}
bool isVirtualClock() { return g_virtual; }
void useRealClock() {
    g_virtual = false;
    g_virtualNow = 0;
}

}  // namespace eng
