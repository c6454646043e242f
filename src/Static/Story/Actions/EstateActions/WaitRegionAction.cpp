/*
 * Compares the last region opened on the current map with the region of the action's object, once
 * at the start and again on each new-region event. Execute subscribes and Check decides, reading
 * the map and both components afresh each time. The subscription lasts until the next Execute,
 * Dispose or destruction.
 */
#include "Static/Story/Actions/EstateActions/WaitRegionAction.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Utils.h"

#include <memory>
#include <stdexcept>
#include <string>

WaitRegionAction::~WaitRegionAction() { _regionListener.Dispose(); }

const ActionType& WaitRegionAction::Type() const { return LocationQuests::GetActionType(TYPE); }

UserMapEstateRegionComponent* WaitRegionAction::RegionComponent() const
{
    const std::shared_ptr<UserMapLocationObject> object = UserMapObject();
    return object != nullptr ? object->GetUserMapComponent<UserMapEstateRegionComponent>() : nullptr;
}

engine::Promise<void> WaitRegionAction::Execute()
{
    _regionListener.Dispose();
    // Checked before subscribing, so a rejected run leaves no listener behind.
    if (RegionComponent() == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[WaitRegionAction] No region point: " + std::to_string(ObjectId))));
    }
    _executePromise = engine::Promise<void>();
    MapBase* map = Game::Map();
    if (auto* events = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr) {
        _regionListener = events->estateNewRegion.Subscribe([this](int) { Check(); });
    }
    // The region may have been opened before the run, and then no further event need come.
    Check();
    return _executePromise;
}

void WaitRegionAction::Check()
{
    MapBase* map = Game::Map();
    const auto* levels = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapLevelComponent>() : nullptr;
    const UserMapEstateRegionComponent* region = RegionComponent();
    // Later regions count too: with region 3 on the object, a last opened region of 3 or 5
    // completes the wait, while 2 keeps it pending. A missing component also keeps it pending.
    if (levels != nullptr && region != nullptr && levels->GetLastOpenedRegion() >= region->Region) {
        Utils::ResolveOnce(_executePromise);
    }
}

void WaitRegionAction::Dispose()
{
    _regionListener.Dispose();
    AbstractAction::Dispose();
}
