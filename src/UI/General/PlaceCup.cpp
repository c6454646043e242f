#include "UI/General/PlaceCup.h"

#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "Utils/Utils.h"

#include "engine/scene/SpriteStandIn.h"

#include <string_view>

namespace {

// Every place's cup in one colour.
constexpr std::string_view PLACE_CUP_KIND = "cup";

} // namespace

engine::Promise<std::optional<engine::Sprite>> PlaceCup::Load(engine::Image& cup, const std::string& path, int place)
{
    // For place 3, "3" fills the localised text and is also passed by itself.
    const std::string number = std::to_string(place);
    return IconPlacer::LoadOrStandIn(
        &cup, path, IconStandIn::PortraitOf(PLACE_CUP_KIND, Utils::Localize("pvp_place", {number}), number));
}

engine::Promise<std::optional<engine::Sprite>> PlaceCup::LoadUnderNumber(engine::Image& cup, const std::string& path)
{
    return IconPlacer::LoadOrStandIn(&cup, path,
        engine::SpriteStandIn{IconStandIn::ColorOf(PLACE_CUP_KIND), ""}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE}));
}
