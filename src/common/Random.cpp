#include "common/Random.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "base/Log.h"

void g_shuffle(int* values, int count) {
    for (int i = 0; i < count; ++i) {
        int j = i + static_cast<int>(lrand48() % (count - i));
        std::swap(values[i], values[j]);
    }
}

void g_distinctRandomNumbers(int range, int count, int* out) {
    if (count > range) {
        // Drawing more distinct numbers than exist would divide by zero below.
        eng::logError("asked for " + std::to_string(count) + " distinct numbers below " + std::to_string(range) +
                      "; drawing only " + std::to_string(range < 0 ? 0 : range));
        count = range;
    }
    for (int j = 0; j < count; ++j) {
        // c indexes the numbers not taken yet; b counts the taken ones at or below the
        // answer, so c + b is the (c+1)-th free number.
        int c = static_cast<int>(lrand48() % (range - j));
        int b = 0;
        for (;;) {
            int n = 0;
            for (int k = 0; k < j; ++k)
                if (out[k] <= c + b) ++n;
            if (n == b) break;
            b = n;
        }
        out[j] = c + b;
    }
}
