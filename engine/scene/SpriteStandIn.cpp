#include "engine/scene/SpriteStandIn.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

// No picture file is named so: pictures are relative paths or absolute ones.
constexpr std::string_view StandInPrefix = "standin:";
// Eight hex digits of the colour, then a colon before the label.
constexpr std::size_t StandInColourDigits = 8;
// Parts the label from the name; no text a player reads holds it.
constexpr char StandInNameSeparator = '\x1F';

std::string StandInHex(Color color)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const std::uint8_t byte = Color::ToByte(channel);
        // The high half of the byte comes first, so 255 gives ff and 10 gives 0a.
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// Reads exactly eight characters without checking the length, so the caller must pass a view that
// long.
std::optional<Color> StandInColour(std::string_view hex)
{
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* first = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        // from_chars also succeeds on a partial match: for 1g it stops after one digit, and only
        // the end check rejects that.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace

std::string SpriteStandIn::Path() const
{
    // Fill bytes 255, 0, 0, 255 with the label A and no name give standin:ff0000ff:A.
    std::string path = std::string(StandInPrefix) + StandInHex(Fill) + ":" + Label;
    if (!Name.empty()) {
        path += StandInNameSeparator;
        path += Name;
    }
    return path;
}

std::optional<SpriteStandIn> SpriteStandIn::FromPath(std::string_view path)
{
    if (!path.starts_with(StandInPrefix)) {
        return std::nullopt;
    }
    path.remove_prefix(StandInPrefix.size());
    // The size is tested first, so that the index of the colon is within the view; an empty label
    // still passes.
    if (path.size() < StandInColourDigits + 1 || path[StandInColourDigits] != ':') {
        return std::nullopt;
    }
    const std::optional<Color> fill = StandInColour(path.substr(0, StandInColourDigits));
    if (!fill) {
        return std::nullopt;
    }
    // The colour has a fixed width, so the label starts at a known place and may itself contain
    // colons.
    const std::string_view text = path.substr(StandInColourDigits + 1);
    const std::size_t separator = text.find(StandInNameSeparator);
    if (separator == std::string_view::npos) {
        return SpriteStandIn{*fill, std::string(text), {}};
    }
    return SpriteStandIn{*fill, std::string(text.substr(0, separator)), std::string(text.substr(separator + 1))};
}

Sprite SpriteStandIn::ToSprite(Vector2 size) const
{
    // The remaining fields keep their defaults, 100 pixels per unit and a centred pivot, so a size
    // of 200 by 100 covers 2 by 1 world units.
    Sprite sprite;
    sprite.PicturePath = Path();
    sprite.Size = size;
    return sprite;
}

} // namespace engine
