#pragma once
// What a template's picture without art says on its tile. A template names
// the picture in a plain word of ours ("chest", "poster 2", "lock"); a player
// reads instead a mark (a tick, a padlock, a currency's sign on its own
// colour), nothing on a tile that is only a frame, or the word in the
// player's language ("stand_in_chest", a trailing number kept).

#include "engine/core/Color.h"
#include "engine/scene/SpriteStandIn.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class StandInLabel {
public:
    StandInLabel() = delete;

    // The sign a tile shows for a padlock.
    static constexpr std::string_view LOCK = engine::SpriteStandIn::LockSign;
    // A help page's picture: a sign that a picture belongs here, since a word
    // on it would read as the page's name.
    static constexpr std::string_view ILLUSTRATION = "\xE2\x98\x80";

    struct Shown {
        std::string Label;
        // A currency's own colour, so that no two resources share a tile.
        std::optional<engine::Color> Fill;
    };

    // What a tile named so shows.
    static Shown Of(std::string_view label);
    // The key of the word a named tile shows; none for a mark, a frame or a
    // short sign shown as it stands.
    static std::optional<std::string> KeyOf(std::string_view label);
    // The tile of one of the base currencies ("Money1", "Money2", "Exp") or of
    // the estates' bar items, its fill always set; none for any other item.
    static std::optional<Shown> OfCurrency(std::string_view code);
    // Every stand-in picture under the root, the root's own included, made to
    // show what its name stands for; a plain marker square named after a
    // tick, a padlock, a currency or an alert ("galka", "lockIcon", "coin",
    // "informer") shows its mark.
    static void ApplyTo(engine::GameObject& root);
};
