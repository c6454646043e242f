#pragma once
// A character drawn by a skeleton leaves its holder empty when the skeleton's
// art is not there: a portrait tile with the character's name stands in its
// place instead, as pictures without art get theirs.

#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class RectTransform;
}
class AbstractAnimationController;

class CharacterStandIn {
public:
    CharacterStandIn() = delete;

    // The node the tile is made on, under the holder.
    static constexpr std::string_view NODE = "characterStandIn";
    // The characters, each named by the text "stand_in_" + its kind.
    static constexpr std::string_view BANK_KEEPER = "bank_keeper";
    static constexpr std::string_view FOREST_GIRL = "forest_girl";
    static constexpr std::string_view DIVER = "diver";
    static constexpr std::string_view VENDOR = "vendor";
    static constexpr std::string_view COOK = "cook";
    static constexpr std::string_view BEAGLE = "beagle";

    // Nothing when the skeleton loaded, the holder is gone or has its tile
    // already; else the character's named tile fills the holder, keeping its
    // square.
    static void PlaceIfMissing(
        const engine::Handle<AbstractAnimationController>& loaded, engine::RectTransform* holder, std::string_view kind);
    // The same for a character of a kind with many members (a party guest):
    // the tile reads `name`, and a tile already there takes it.
    static void PlaceIfMissing(const engine::Handle<AbstractAnimationController>& loaded, engine::RectTransform* holder,
        std::string_view kind, const std::string& name);
    // Takes the holder's tile away, for a holder that is to show someone else.
    static void Remove(engine::RectTransform* holder);
};
