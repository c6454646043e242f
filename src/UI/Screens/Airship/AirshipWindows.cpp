/*
 * Turns an opener's name into an opened window and gives back a promise to wait on. The names are
 * tried in turn; those carrying an id first look up the airship on the current map, and its user
 * object goes to the window. A name that matches none ends in an empty optional, so a caller can
 * tell it apart from a window that was refused.
 */
#include "UI/Screens/Airship/AirshipWindows.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "UI/Screens/Airship/AirshipBuyWindow.h"
#include "UI/Screens/Airship/AirshipNotAvailableWindow.h"
#include "UI/Screens/Airship/AirshipRewardWindow.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/Screens/Zoo/ZooWindows.h"

#include "engine/scene/Handle.h"

namespace {

MapObjectAirShip* AirshipOnMap(int id)
{
    // An id that belongs to another kind of map object gives null from the cast, just like an
    // unknown id.
    MapBase* map = Game::Map();
    return map != nullptr ? dynamic_cast<MapObjectAirShip*>(map->GetById(id)) : nullptr;
}

} // namespace

std::optional<engine::Promise<void>> AirshipWindows::OpenNamed(const std::string& window)
{
    if (window == "AirshipRewardWindow.Of") {
        AirshipRewardWindow::Of();
        return engine::Promise<void>::Resolved();
    }
    if (const std::optional<int> id = ZooWindows::OpenerArgument(window, "AirshipWindow.Of(")) {
        const MapObjectAirShip* hangar = AirshipOnMap(*id);
        AirshipWindow::Of(hangar != nullptr ? hangar->UserMapObject : nullptr);
        return engine::Promise<void>::Resolved();
    }
    if (const std::optional<int> id = ZooWindows::OpenerArgument(window, "AirshipNotAvailableWindow.Of(")) {
        const MapObjectAirShip* hangar = AirshipOnMap(*id);
        AirshipNotAvailableWindow::Of(hangar != nullptr ? hangar->UserMapObject : nullptr);
        return engine::Promise<void>::Resolved();
    }
    if (const std::optional<int> id = ZooWindows::OpenerArgument(window, "AirshipBuyWindow.Of(")) {
        MapObjectAirShip* hangar = AirshipOnMap(*id);
        // The callback holds a handle because the purchase may come after the map object is gone.
        engine::Handle<MapObjectAirShip> owner(hangar);
        const AirshipBuyWindow* opened = AirshipBuyWindow::Of(hangar != nullptr ? hangar->UserMapObject : nullptr, [owner] {
            if (MapObjectAirShip* target = owner.Get()) {
                target->OnBuyAirship();
            }
        });
        // Of the four openers, this one alone lets the caller wait until the window closes.
        return opened != nullptr ? opened->ClosePromise() : engine::Promise<void>::Resolved();
    }
    return std::nullopt;
}
