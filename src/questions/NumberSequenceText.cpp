/*
 * Joins the terms into one line; a hiddenIndex of -1 leaves every term visible.
 */
#include "questions/NumberSequenceText.h"

std::string sequenceText(const std::vector<int>& terms, int hiddenIndex) {
    std::string text;
    for (size_t i = 0; i < terms.size(); ++i)
        text += (static_cast<int>(i) == hiddenIndex ? std::string("?") : std::to_string(terms[i])) + ",  ";
    return text;
}
