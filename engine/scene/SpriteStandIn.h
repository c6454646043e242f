#pragma once
// What a sprite shows while the game has no art for it: a rounded tile of one
// colour with a short label (none for a plain back). A stand-in travels as the
// sprite's picture path, so every copy of the sprite draws the same tile.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct SpriteStandIn {
    // A label of this sign alone is drawn as a padlock: the font has no glyph for it.
    static constexpr std::string_view LockSign = "\xF0\x9F\x94\x92";
    // And this one as a clock's face: a countdown's sign, which the font lacks too.
    static constexpr std::string_view ClockSign = "\xE2\x8F\xB1";

    SpriteStandIn() = default;
    SpriteStandIn(Color fill, std::string label, std::string name = {})
        : Fill(fill), Label(std::move(label)), Name(std::move(name))
    {
    }

    // Kept to the byte, as pictures are.
    Color Fill = Color::White();
    std::string Label;
    // The whole name a short label stands for (an item's "Submarine gear"
    // behind "SG"): the tile shows it instead where it reads, else under the
    // tile where nothing else is; empty when the label says it all.
    std::string Name;

    // The picture path that names this stand-in.
    std::string Path() const;
    // The stand-in a picture path names; none for any other path.
    static std::optional<SpriteStandIn> FromPath(std::string_view path);
    // A sprite of the size showing it; size zero leaves a layout's sizes as a plain colour's.
    Sprite ToSprite(Vector2 size = {}) const;
};

} // namespace engine
