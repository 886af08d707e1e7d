// Where a line may end inside a run of Chinese (or Japanese) text, which has no spaces:
// between any two characters when one of them is a CJK character, except before closing
// punctuation ("，。、！？：；）」』" ...: they stay with the character before them) and after
// opening punctuation ("（「『" ...: it stays with the character after it). Between two
// Latin characters, and next to a space, this gives no break: spaces are the ordinary
// breaks. The browser's wrapping (tamu_web.js) follows the same rules.
#pragma once

namespace eng {

bool isCjkCharacter(char32_t c);
bool isClosingPunctuation(char32_t c);
bool isOpeningPunctuation(char32_t c);

// True when a line may end between `before` and `after`.
bool isCjkBreakBetween(char32_t before, char32_t after);

}  // namespace eng
