/*
 * Pairs the "party_submarine_upgrade" request with its operation, which fills both ids from its
 * constructor arguments.
 */
#pragma once
// Upgrades a party submarine element.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartySubmarineUpgradeElementRequest : BaseApiRequest {
    PartySubmarineUpgradeElementRequest() : BaseApiRequest("party_submarine_upgrade") {}
    engine::json::Value Write() const override;

    // Both ids start at 0, the value the mapping omits, so an id that was not filled in leaves no
    // key in the JSON.
    std::int32_t PartyId = 0;
    std::int32_t ElementId = 0;
};

ENGINE_JSON_RECORD(PartySubmarineUpgradeElementRequest);

class PartySubmarineUpgradeElementOperation : public BaseApiOperation<PartySubmarineUpgradeElementRequest> {
public:
    using Request = PartySubmarineUpgradeElementRequest;

    PartySubmarineUpgradeElementOperation(std::int32_t partyId, std::int32_t elementId);
};
