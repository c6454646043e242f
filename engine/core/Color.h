/*
 * Tints combine by multiplying channel by channel, and FromBytes and ToByte convert between float
 * channels and 8-bit ones.
 */
#pragma once
// A colour with float channels in 0..1, as the UI and sprites tint with.

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    // White leaves the other colour unchanged; nothing is clamped here, so channels above 1 stay
    // above it.
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Clamping first keeps the result within a byte, and the added half rounds to the nearest: 0.5
    // becomes 127.5 + 0.5 = 128.
    static constexpr std::uint8_t ToByte(float channel)
    {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

} // namespace engine
