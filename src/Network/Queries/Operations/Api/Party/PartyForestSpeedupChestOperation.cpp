/*
 * Puts the party id and chest number into a "party_forest_chest_speedup" request and hands it to
 * the operation base.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestSpeedupChestOperation.h"

#include <memory>

PartyForestSpeedupChestOperation::PartyForestSpeedupChestOperation(std::int32_t partyId, std::int32_t chest)
{
    auto request = std::make_shared<Request>("party_forest_chest_speedup");
    request->PartyId = partyId;
    request->Chest = chest;
    SetRequestObject(request);
}
