#pragma once
// Insets from the four edges of a rectangle, as layout paddings and mask
// paddings are given.

namespace engine {

struct RectOffset {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

} // namespace engine
