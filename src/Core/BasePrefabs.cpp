/*
 * Translates tile ids and tiles into base types and picks random clouds. Looking up by id relies
 * on the table that Start fills, while looking up by tile compares against the tiles set on the
 * component and needs no table.
 */
#include "Core/BasePrefabs.h"

#include "Utils/Utils.h"

#include <array>
#include <utility>

TileBaseType BasePrefabs::GetTileById(int id) const
{
    // Once Start has run, ids 0 to 6 are in range and 7 gives Unknown. Before that the table is
    // empty and every id does.
    if (id < 0 || static_cast<std::size_t>(id) >= All.size()) {
        return TileBaseType::Unknown;
    }
    return All[static_cast<std::size_t>(id)];
}

TileBaseType BasePrefabs::GetTileBaseType(const Tile& tile) const
{
    if (!tile) {
        return TileBaseType::Unknown;
    }
    const std::array<std::pair<const Tile*, TileBaseType>, 6> bases{{
        {&TileGround, TileBaseType::Ground},
        {&TileWater, TileBaseType::Water},
        {&TileSand, TileBaseType::Sand},
        {&TileRoad, TileBaseType::Road},
        {&TileTeleportGround, TileBaseType::TeleportGround},
        {&TileCarRoad, TileBaseType::CarRoad},
    }};
    // The first match wins, so the order of the list decides if two base tiles compare equal.
    for (const auto& [base, type] : bases) {
        if (Utils::IsTilesEquals(*base, tile)) {
            return type;
        }
    }
    return TileBaseType::Unknown;
}

Tile BasePrefabs::GetRandomCloud() const
{
    return Utils::RandomElement(clouds);
}

void BasePrefabs::Start()
{
    // Ids 5 and 6 are the reverse of the type numbers of CarRoad and TeleportGround.
    All = {TileBaseType::Unknown, TileBaseType::Ground, TileBaseType::Water, TileBaseType::Sand, TileBaseType::Road,
        TileBaseType::CarRoad, TileBaseType::TeleportGround};
}
