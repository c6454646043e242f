/*
 * Puts the party id into a "party_forest_map_gen" request and hands it to the operation base.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestMapGenOperation.h"

#include <memory>

PartyForestMapGenOperation::PartyForestMapGenOperation(std::int32_t partyId)
{
    auto request = std::make_shared<Request>("party_forest_map_gen");
    request->PartyId = partyId;
    SetRequestObject(request);
}
