/*
 * Names the party in a "party_beauty_saloon_speedup" request and hands it to the operation base.
 */
#include "Network/Queries/Operations/Api/Party/BeautySaloonSpeedUpOperation.h"

#include <memory>

BeautySaloonSpeedUpOperation::BeautySaloonSpeedUpOperation(std::int32_t partyId)
{
    auto request = std::make_shared<Request>("party_beauty_saloon_speedup");
    request->PartyId = partyId;
    SetRequestObject(request);
}
