/*
 * Takes over the record's list when present; a present but empty list counts too.
 */
#include "User/Map/Components/UserMapObjectOutItemsComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"

void UserMapObjectOutItemsComponent::Update(const ServerUserMapObject& objData)
{
    if (objData.OutItems) {
        OutItems = objData.OutItems;
    }
}
