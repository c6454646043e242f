/*
 * Answers the search's questions about one map, which is held by handle and looked up afresh for
 * each question. When the map, its tile matrix or the player's figure is missing, the answer is a
 * neutral one: false, null, an empty list or cell (0, 0). A search spread over frames can
 * therefore keep asking after the map has gone.
 */
#include "UI/FastSearch/StorySearchIsland.h"

#include "Game.h"
#include "IsoEngine/IStoryTileMatrix.h"
#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/IMapPlayerRoads.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Map/UserMapStoryObject.h"

MapBase* StorySearchIsland::Current()
{
    MapBase* map = Game::Map();
    return IsIsland(map) ? map : nullptr;
}

bool StorySearchIsland::IsIsland(const MapBase* map) { return map != nullptr && map->Kind() == MapKind::MapIsland; }

bool StorySearchIsland::IsStoryObject(const MapObject& mapObject)
{
    // An object without a user model casts to null and so counts as no story object.
    return dynamic_cast<const UserMapStoryObject*>(mapObject.UserMapObject.get()) != nullptr;
}

IsoCell StorySearchIsland::PlayerCell() const
{
    MapBase* map = Map();
    const MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    return player != nullptr ? player->Position() : IsoCell{0, 0};
}

bool StorySearchIsland::IsTileExist(IsoCell cell) const
{
    MapBase* map = Map();
    return map != nullptr && map->TileMatrix && map->TileMatrix->IsTileExist(cell);
}

bool StorySearchIsland::CanPlayerStandOn(IsoCell cell) const
{
    MapBase* map = Map();
    const MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    // This does not ask whether the cell exists; the wave's test checks IsTileExist first.
    return player != nullptr && map->TileMatrix && player->CanPlaceOnTileType(map->TileMatrix->GetTileType(cell));
}

std::vector<MapObject*> StorySearchIsland::InsideObjects(IsoCell cell) const
{
    MapBase* map = Map();
    if (map == nullptr || !map->TileMatrix) {
        return {};
    }
    // The matrix is asked through a second interface it may not implement; a failed cast selects
    // the plain per-cell look-up.
    const auto* story = dynamic_cast<const IStoryTileMatrix*>(map->TileMatrix.get());
    const std::vector<IsoObject*> found
        = story != nullptr ? story->GetStoryTileInsideObjects(cell) : map->TileMatrix->GetTileObjects(cell);
    std::vector<MapObject*> inside;
    for (IsoObject* isoObject : found) {
        // The matrix lists IsoObjects, and those that are not map objects are dropped.
        if (auto* mapObject = dynamic_cast<MapObject*>(isoObject)) {
            inside.push_back(mapObject);
        }
    }
    return inside;
}

const IMapOpenedClouds* StorySearchIsland::Clouds() const
{
    MapBase* map = Map();
    return map != nullptr ? map->GetMapComponent<IMapOpenedClouds>() : nullptr;
}

IMapPlayerRoads* StorySearchIsland::Roads() const
{
    MapBase* map = Map();
    return map != nullptr ? map->GetMapComponent<IMapPlayerRoads>() : nullptr;
}
