#include "base/Check.h"

#include <cstdlib>

#include "base/Log.h"

namespace eng {
namespace {
#ifdef NDEBUG
bool g_stops = false;
#else
bool g_stops = true;
#endif
}  // namespace

void reportMisuse(const char* where, const std::string& reason) {
    logError(std::string("misuse in ") + where + ": " + reason);
    if (g_stops) std::abort();
}

bool misuseStops() { return g_stops; }

bool setMisuseStops(bool stop) {
    bool previous = g_stops;
    g_stops = stop;
    return previous;
}

}  // namespace eng
