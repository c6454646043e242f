/*
 * Finds the building for a slot purchase by giving each building of the task's entity its next
 * slot price as a sort key.
 */
#include "User/Quests/TasksOnEntity/UserTaskBuySlot.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityProduction.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include <limits>

namespace {

// Buildings without a slot left to buy come last.
int BuySlotSortKey(const MapObject& object)
{
    // A building without production data casts to null and gets the largest key, like one with no
    // price.
    const auto* production = dynamic_cast<const UserMapObjectProduction*>(object.UserMapObject.get());
    const auto price = production != nullptr ? production->GetNextSlotPrice() : std::nullopt;
    return price ? price->Count : std::numeric_limits<int>::max();
}

} // namespace

MapObject* UserTaskBuySlot::GetTarget() const
{
    const MapBase* map = Game::Map();
    const std::shared_ptr<::Entity> entity = FirstDataEntity();
    if (map == nullptr || entity == nullptr) {
        return nullptr;
    }
    // Only production entities are compared by slot price; for others the map's plain lookup is
    // enough.
    if (dynamic_cast<const EntityProduction*>(entity.get()) != nullptr) {
        return map->GetObjectByEntitySorted(*entity, BuySlotSortKey);
    }
    return map->GetObjectByEntity(*entity);
}
