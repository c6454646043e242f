#include "User/Map/UserMapObjectStorage.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Entities/EntityLevel.h"

void UserMapObjectStorage::UpdateData(const ServerUserMapObject& objData)
{
    UserMapObject::UpdateData(objData);
    if (objData.SlotsCount) {
        _capacity = *objData.SlotsCount;
    }
}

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
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(shared_from_this()));
    return true;
}
