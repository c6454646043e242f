/*
 * Builds colours channel by channel; the SetColor overloads read an element's colour, pass it
 * through Set and write it back.
 */
#include "UI/Utils/ColorUtils.h"

#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

#include <charconv>

engine::Color ColorUtils::Set(engine::Color c, Opt r, Opt g, Opt b, Opt a)
{
    // An absent channel keeps its old value, whereas an explicit 0 replaces it.
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

engine::Color ColorUtils::Add(engine::Color c, Opt r, Opt g, Opt b, Opt a)
{
    return {c.r + r.value_or(0), c.g + g.value_or(0), c.b + b.value_or(0), c.a + a.value_or(0)};
}

engine::Graphic& ColorUtils::SetColor(engine::Graphic& element, Opt r, Opt g, Opt b, Opt a)
{
    element.SetColor(Set(element.GetColor(), r, g, b, a));
    return element;
}

engine::SpriteRenderer& ColorUtils::SetColor(engine::SpriteRenderer& element, Opt r, Opt g, Opt b, Opt a)
{
    element.SetColor(Set(element.GetColor(), r, g, b, a));
    return element;
}

engine::Color ColorUtils::NumberToColor(std::uint32_t number)
{
    // 0xFF8000FF gives r = 1, g = 128 / 255 (about 0.5), b = 0 and a = 1.
    auto channel = [number](int shift) { return static_cast<float>((number >> shift) & 0xffu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<engine::Color> ColorUtils::HexToColor(std::string_view hexColor)
{
    std::uint32_t number = 0;
    const char* end = hexColor.data() + hexColor.size();
    auto [last, error] = std::from_chars(hexColor.data(), end, number, 16);
    // Requiring last == end rejects "#FF0000" and "0xFF". Short text is not padded on the right:
    // "FF" is 0x000000FF, opaque black.
    if (hexColor.empty() || hexColor.size() > 8 || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return NumberToColor(number);
}
