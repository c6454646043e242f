/*
 * Keeps a base capacity in _capacity, written by server data and by successful upgrades.
 * Capacity() adds the skin bonus on each read, so the bonus is not stored and ends with the skin.
 */
#include "User/Map/UserMapObjectStorage.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Entities/EntityLevel.h"
#include "User/Map/Components/UserSkinObjectComponent.h"

void UserMapObjectStorage::UpdateData(const ServerUserMapObject& objData)
{
    UserMapObject::UpdateData(objData);
    // An update without a slot count keeps the capacity already known.
    if (objData.SlotsCount) {
        _capacity = *objData.SlotsCount;
    }
}

std::int32_t UserMapObjectStorage::Capacity() const
{
    auto* skin = GetUserMapComponent<UserSkinObjectComponent>();
    const bool skinned = skin != nullptr && skin->IsAvailable() && Level != nullptr;
    return _capacity + (skinned ? Level->SkinSlotsBonus : 0);
}

// The short circuit leaves the capacity untouched when the base upgrade fails.
bool UserMapObjectStorage::Upgrade() { return UserMapObject::Upgrade() && TakeLevelCapacity(); }

bool UserMapObjectStorage::UpgradeForItem(const ItemCount& itemCount)
{
    return UserMapObject::UpgradeForItem(itemCount) && TakeLevelCapacity();
}

bool UserMapObjectStorage::TakeLevelCapacity()
{
    if (Level != nullptr) {
        _capacity = Level->MaxSlots;
    }
    // Raised after the capacity is set, so listeners read the new one.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(shared_from_this()));
    return true;
}
