/*
 * Shows the mark while some estate region is opened but not yet viewed. Enabling runs Check at
 * once and then subscribes it to new regions of the current map. Check reads everything afresh
 * from the map, so it can be called at any time.
 */
#include "UI/General/EstateRegionAlarm.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapViewedComponent.h"

#include <algorithm>

void EstateRegionAlarm::Check()
{
    MapBase* map = Game::Map();
    if (map == nullptr || !map->UserMap().Area().IsEstate()) {
        SetAlarm(false);
        return;
    }
    UserMap& model = map->UserMap();
    UserMapEstateRegionsComponent* regions = nullptr;
    UserMapViewedComponent* viewed = nullptr;
    UserMapLevelComponent* level = nullptr;
    // A map that is not fully an estate yet keeps the mark as it is.
    if (!model.HasUserMapComponent(regions) || dynamic_cast<UserMapEstate*>(&model) == nullptr
        || !model.HasUserMapComponent(viewed) || !model.HasUserMapComponent(level)) {
        return;
    }
    const int lastOpened = level->GetLastOpenedRegion();
    const int count = regions->RegionsCount();
    const auto regionList = regions->GetRegions();
    // With 5 regions and 3 as the last opened, an unviewed region 2 shows the mark, while an
    // unviewed region 4 does not.
    SetAlarm(std::any_of(regionList.begin(), regionList.end(), [&](const UserMapEstateRegionComponent* region) {
        const int r = region->Region;
        return r >= 1 && r <= count && r <= lastOpened && !viewed->IsRegionViewed(r);
    }));
}

void EstateRegionAlarm::OnEnable()
{
    Check();
    // Dropped before the map is tested, so that without a map no listener to an earlier one
    // remains.
    _listener.Dispose();
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    if (auto* events = map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>()) {
        _listener = events->estateNewRegion.Subscribe([this](int) { Check(); });
    }
}
