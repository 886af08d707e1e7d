// Colours: 8-bit RGB plus opacity, as the game names them (for example (56, 56, 56) at 50).
#pragma once
#include <cstdint>

namespace eng {

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

namespace colors {
constexpr Color3 white{255, 255, 255};
constexpr Color3 black{0, 0, 0};
constexpr Color3 yellow{255, 255, 0};
constexpr Color3 green{0, 255, 0};
constexpr Color3 red{255, 0, 0};
}  // namespace colors

}  // namespace eng
