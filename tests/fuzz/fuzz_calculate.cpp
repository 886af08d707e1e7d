// libFuzzer target for the crossword's expression evaluator and the line check built on
// it. Any byte string is a text: evaluating it must return without a crash, a hang or a
// read outside the text, and a failed evaluation must leave the result untouched.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "crossword/Calculate.h"
#include "crossword/EquationCheck.h"
#include "crossword/EquationTokens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy ending in NUL, so the sanitizer flags any read past the text.
    std::string text(reinterpret_cast<const char*>(data), size);
    const double sentinel = -7.25;
    double result = sentinel;
    if (!calculate(text.c_str(), result) && std::memcmp(&result, &sentinel, sizeof result) != 0)
        std::abort();

    // The same bytes as an equation term, tokenised and checked as a board line.
    checkEquationTokens(splitEquationTerm(text));
    return 0;
}
