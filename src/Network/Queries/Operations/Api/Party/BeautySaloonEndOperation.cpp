/*
 * Names the party in a "party_beauty_saloon_end" request and hands it to the operation base.
 */
#include "Network/Queries/Operations/Api/Party/BeautySaloonEndOperation.h"

#include <memory>

BeautySaloonEndOperation::BeautySaloonEndOperation(std::int32_t partyId)
{
    auto request = std::make_shared<Request>("party_beauty_saloon_end");
    request->PartyId = partyId;
    SetRequestObject(request);
}
