#include "base/LineBreak.h"

namespace eng {

bool isCjkCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool isClosingPunctuation(char32_t c) {
    switch (c) {
        case U'，': case U'。': case U'、': case U'！': case U'？': case U'：': case U'；': case U'．':
        case U'）': case U'」': case U'』': case U'】': case U'》': case U'〉': case U'〕': case U'］':
        case U'｝': case U'”': case U'’': case U'…': case U'—': case U'～': case U'々': case U'ー':
        case U'・': case U'%': case U'％':
        case U',': case U'.': case U'!': case U'?': case U':': case U';': case U')': case U']': case U'}':
            return true;
        default:
            return false;
    }
}

bool isOpeningPunctuation(char32_t c) {
    switch (c) {
        case U'（': case U'「': case U'『': case U'【': case U'《': case U'〈': case U'〔': case U'［':
        case U'｛': case U'“': case U'‘': case U'(': case U'[': case U'{':
            return true;
        default:
            return false;
    }
}

bool isCjkBreakBetween(char32_t before, char32_t after) {
    auto isSpace = [](char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    if (isSpace(before) || isSpace(after)) return false;
    if (!isCjkCharacter(before) && !isCjkCharacter(after)) return false;
    return !isClosingPunctuation(after) && !isOpeningPunctuation(before);
}

}  // namespace eng
