/*
 * Stores interactive states by object id, fills them from server records and sends changes made on
 * the player's own map. A change is stored before it is sent, so readers see the new state without
 * waiting for an answer.
 */
#include "User/Estate/UserMapInteractiveStatesComponent.h"

#include "Network/Queries/Operations/Api/Estate/Estate2SetInteractiveStateOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetInteractiveStateOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "User/Estate/EstateQueries.h"
#include "User/Map/UserMap.h"

void UserMapInteractiveStatesComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->ObjectsData) {
        return;
    }
    for (const auto& [objectId, record] : *serverData->ObjectsData) {
        if (record.InteractiveState != 0) {
            _interactiveStatesProgress[objectId] = record.InteractiveState;
        }
    }
}

std::int32_t UserMapInteractiveStatesComponent::CurrentState(std::int32_t objId) const
{
    auto found = _interactiveStatesProgress.find(objId);
    return found != _interactiveStatesProgress.end() ? found->second : 0;
}

void UserMapInteractiveStatesComponent::SetInteractiveState(std::int32_t objectId, std::int32_t state)
{
    // An object with nothing stored reads as 0, so setting it to 0 counts as no change and sends
    // nothing.
    if (state == CurrentState(objectId)) {
        return;
    }
    _interactiveStatesProgress[objectId] = state;
    // On another player's map the new state stays local.
    if (UserMap() == nullptr || !UserMap()->IsOwnerCurrent()) {
        return;
    }
    // The lambdas copy the object id and state, so the operations are built from the values of
    // this call.
    EstateQueries::Send(
        UserMap(),
        [=](std::int32_t areaId) { return std::make_shared<EstateSetInteractiveStateOperation>(objectId, state, areaId); },
        [=](std::int32_t areaId) {
            return std::make_shared<Estate2SetInteractiveStateOperation>(objectId, state, areaId);
        });
}
