/*
 * Takes the character's cell from the map record, keeping the previous one when the position is
 * absent or incomplete.
 */
#include "User/Map/Components/UserMapPersComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"

void UserMapPersComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->PersPosition || serverData->PersPosition->size() < 2) {
        return;
    }
    PersPoint = UserMapObject::Cell{(*serverData->PersPosition)[0], (*serverData->PersPosition)[1]};
}
