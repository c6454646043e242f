/*
 * Serves help requests by looking up the current map anew on each call, so no map or player
 * pointer is held between calls. A missing map or player is passed on as an empty result, and the
 * item searches then start from a default cell instead.
 */
#include "Static/Story/Quests/StoryTaskHelp.h"

#include "Game.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Items/ItemCount.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"

std::optional<IsoCell> StoryTaskHelp::PlayerCell()
{
    const MapBase* map = Game::Map();
    const MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    return player != nullptr ? std::optional(player->Position()) : std::nullopt;
}

IsoCell StoryTaskHelp::CellOf(const MapObject& object) { return object.Position(); }

void StoryTaskHelp::ShowPathTo(MapObject& object)
{
    MapBase* map = Game::Map();
    if (auto* roads = map != nullptr ? map->GetMapComponent<MapRoadsComponent>() : nullptr) {
        roads->ShowPlayerPathToPointReverse(object).Done();
    }
}

// An item that GetItem cannot resolve ends the call quietly, with no search started.
void StoryTaskHelp::SearchItem(const ItemCount& item)
{
    if (auto found = item.GetItem()) {
        ItemsStoryFastSearchController(found, PlayerCell().value_or(IsoCell{})).OnClickItemAsync();
    }
}

MapObject* StoryTaskHelp::NearestYielding(const ItemCount& item)
{
    const auto found = item.GetItem();
    return found != nullptr ? ItemsStoryFastSearchController::GetMapObject(*found, PlayerCell().value_or(IsoCell{})) : nullptr;
}
