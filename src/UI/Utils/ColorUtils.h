#pragma once
// Copies of colours with some channels replaced or added, the channels of a
// drawn element, and colours from 32-bit numbers (0xRRGGBBAA).

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Graphic;
class SpriteRenderer;
} // namespace engine

class ColorUtils {
public:
    ColorUtils() = delete;
    using Opt = std::optional<float>;

    static engine::Color Set(engine::Color c, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {});
    // Not clamped.
    static engine::Color Add(engine::Color c, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {});
    static engine::Color SetAlpha(engine::Color color, float alpha) { return Set(color, {}, {}, {}, alpha); }
    // A UI picture or text, or a picture drawn in the scene.
    static engine::Graphic& SetColor(engine::Graphic& element, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {});
    static engine::SpriteRenderer& SetColor(
        engine::SpriteRenderer& element, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {});
    // The bytes, most significant first, as r, g, b and a in 0..1.
    static engine::Color NumberToColor(std::uint32_t number);
    static engine::Color NumberToColor(std::int32_t number) { return NumberToColor(static_cast<std::uint32_t>(number)); }
    // Up to eight hex digits; none for text that is not one.
    static std::optional<engine::Color> HexToColor(std::string_view hexColor);
};
