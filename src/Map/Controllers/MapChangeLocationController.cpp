/*
 * Sorts an area id into story island, estate, farm or zoo and starts the matching trip through
 * Game. The area's static record decides first; farm and zoo are then recognised by their ids
 * alone. Each trip is a promise whose failure is only logged, so the caller gets no result.
 */
#include "Map/Controllers/MapChangeLocationController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include <string>

namespace {

void LocationChangeLogRefusal(int areaId, engine::Promise<void> change)
{
    change.Catch([areaId](const std::exception_ptr& error) {
        GameLogger::warning("Going to location " + std::to_string(areaId) + " failed: " + engine::DescribeException(error));
    });
}

const Area* LocationChangeArea(int areaId)
{
    // Null both without static data and for an unknown id; GoToLocation then still compares the id
    // with the farm and the zoo.
    const StaticData* data = Game::Static.get();
    return data != nullptr && data->Areas != nullptr ? data->Areas->Get(areaId).get() : nullptr;
}

} // namespace

void MapChangeLocationController::GoToLocation(int areaId, const UserData* user)
{
    Game* game = Game::Instance();
    const GameChecks* checks = Game::Checks.get();
    const UserData* target = user != nullptr ? user : Game::User.get();
    if (game == nullptr || checks == nullptr || target == nullptr) {
        GameLogger::warning("No game to go to location " + std::to_string(areaId));
        return;
    }
    MapBase* map = Game::Map();
    const bool onOwnMap = map != nullptr && map->IsHome();
    if (const Area* area = LocationChangeArea(areaId); area != nullptr && area->IsStory()) {
        // A story island can be entered only from the player's own map or when no map is open. The
        // availability check comes second, so it is not asked from anywhere else.
        if ((map == nullptr || onOwnMap) && checks->IsStoryIslandsAvailable(true)) {
            LocationChangeLogRefusal(areaId, game->GoToUserIslandMap(areaId));
        }
        return;
    } else if (area != nullptr && (area->IsEstate() || area->IsEstate2())) {
        // The check runs before the user is looked at. The trip itself needs the current player
        // and an open map.
        const bool open = area->IsEstate() ? checks->IsEstateAvailable(true, areaId) : checks->GoToEstate2Available(true);
        if (open && target->IsCurrent() && map != nullptr) {
            LocationChangeLogRefusal(areaId, game->GoToUserEstate(target, areaId));
        }
        return;
    }
    if (areaId == UserMaps::FARM) {
        // The zoo check may show a window, so it is asked only once the id is known to be the
        // zoo's.
        LocationChangeLogRefusal(areaId, game->GoToUserFarm(target));
    } else if (areaId == UserMaps::ZOO && checks->IsZooAvailableShowWindow()) {
        if (onOwnMap) {
            LocationChangeLogRefusal(areaId, game->GoToUserZoo(nullptr));
        } else if (target->CanGoToZoo()) {
            LocationChangeLogRefusal(areaId, game->GoToUserZoo(target));
        }
    }
}
