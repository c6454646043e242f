/*
 * Builds the "story_action_upd_store" request, stores the offer id and hands it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/Party/PartyStorageUpgradeOperation.h"

#include <memory>

PartyStorageUpgradeOperation::PartyStorageUpgradeOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("story_action_upd_store");
    request->OfferId = id;
    SetRequestObject(request);
}
