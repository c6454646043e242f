/*
 * Puts the party id and chest number into a "party_forest_chest" request and hands it to the
 * operation base.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestOpenChestOperation.h"

#include <memory>

PartyForestOpenChestOperation::PartyForestOpenChestOperation(std::int32_t partyId, std::int32_t chest)
{
    auto request = std::make_shared<Request>("party_forest_chest");
    request->PartyId = partyId;
    request->Chest = chest;
    SetRequestObject(request);
}
