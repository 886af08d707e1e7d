// How long a finger stays on a button or a row, without moving, for a press to count as
// held (Menu, TableView): the game then says what the button is instead of acting.
#pragma once

namespace eng {
constexpr float kHoldSeconds = 0.6f;
}  // namespace eng
