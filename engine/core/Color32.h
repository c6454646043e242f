#pragma once
// A colour in four 8-bit channels, as pictures store their pixels.

#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 From(Color color)
    {
        return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
    }

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
