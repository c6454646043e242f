/*
 * Builds the "party_submarine_free" request, lets it apply the advert options, then adds the party
 * id and hands it over.
 */
#include "Network/Queries/Operations/Api/Party/PartySubmarineFreeRewardOperation.h"

#include <memory>

PartySubmarineFreeRewardOperation::PartySubmarineFreeRewardOperation(std::int32_t partyId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("party_submarine_free");
    request->UpdateByAdOptions(adOptions);
    request->PartyId = partyId;
    SetRequestObject(request);
}
