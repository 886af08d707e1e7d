// Touches, keys and typed text as the engine hands them to listeners. Locations are in design units
// (origin bottom left).
#pragma once
#include <functional>
#include <string>

#include "base/Geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;       // now
    Vec2 startLocation;  // where it began
    Vec2 previousLocation;
};

// A one-by-one touch listener. began returns true to claim the touch: a claimed touch
// goes to no other listener, and its moves and end come to this one.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

enum class KeyCode { Back, Menu, Other };

// The keys that play without touching: they move the focus ring and press what it is on
// (scene/Focus.h). Digit1 to Digit4 choose a question's answers, unless a node that takes
// digits (a number pad) is on the screen: then every digit, and Erase (Backspace), is its.
enum class PlayKey {
    Tab, ShiftTab, Up, Down, Left, Right, Space, Enter, Digit1, Digit2, Digit3, Digit4,
    Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Erase
};
// The digit a key types, or -1 for a key that is not a digit.
inline int digitOfKey(PlayKey key) {
    if (key == PlayKey::Digit0) return 0;
    if (key >= PlayKey::Digit1 && key <= PlayKey::Digit9) return 1 + int(key) - int(PlayKey::Digit1);
    return -1;
}

struct KeyListener {
    std::function<void(KeyCode)> released;
    // Offered a key of keyboard play before the focus ring gets it (front-most node
    // first); true when the node used it (a number pad takes the digits).
    std::function<bool(PlayKey)> pressed;
};

// The keys that edit typed text.
enum class TextKey { Erase, Enter };

// Text typed on a physical keyboard: `typed` gets UTF-8 (a character, or an input
// method's whole word), `key` Backspace and Enter. While a running node has one, the
// backends turn the keyboard's text input on, and Backspace erases instead of going back.
// `composing` gets what an input method holds while it is composed (pinyin on its way to
// its characters), to be shown at the cursor and not kept: "" once it is cancelled or
// committed, the committed word then coming to `typed`.
struct TextListener {
    std::function<void(const std::string&)> typed;
    std::function<void(TextKey)> key;
    std::function<void(const std::string&)> composing;
    // Where the text is shown, in the listening node's space (empty: anywhere): an input
    // method opens its list of candidates beside it.
    Rect area;
};

}  // namespace eng
