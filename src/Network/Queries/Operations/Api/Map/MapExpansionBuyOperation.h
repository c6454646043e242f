/*
 * Pairs the "expansion" request with an operation that takes the expansion and whether a ticket
 * pays for it.
 */
#pragma once
// Buys a map expansion.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapExpansionBuyRequest : BaseApiRequest {
    MapExpansionBuyRequest() : BaseApiRequest("expansion") {}
    engine::json::Value Write() const override;

    // Goes out under the key "id", so it is the expansion, not a map, that the key names here.
    std::int32_t ExpansionId = 0;
    // 1 when paid with the expansion ticket item.
    std::int32_t Ticket = 0;
};

ENGINE_JSON_RECORD(MapExpansionBuyRequest);

class MapExpansionBuyOperation : public BaseApiOperation<MapExpansionBuyRequest> {
public:
    using Request = MapExpansionBuyRequest;

    MapExpansionBuyOperation(std::int32_t expansionId, bool ticket);
};
