/*
 * Pairs the "tapjoy" request with a response type of its own, since the answer carries data beyond
 * the base response. Both types are registered as JSON records, and the operation names them as
 * its template arguments.
 */
#pragma once
// Converts offer-wall currency into game items; the answer lists the items
// given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TapjoyConvertRequest : BaseApiRequest {
    TapjoyConvertRequest() : BaseApiRequest("tapjoy") {}
    engine::json::Value Write() const override;

    std::int32_t ItemId = 0;
};

ENGINE_JSON_RECORD(TapjoyConvertRequest);

struct TapjoyConvertResponse : BaseApiResponse {
    // None is distinct from an empty list, so check that a value is present before reading the
    // items.
    std::optional<std::vector<ItemCount>> Reward;
};

ENGINE_JSON_RECORD(TapjoyConvertResponse);

class TapjoyConvertOperation : public BaseApiOperation<TapjoyConvertRequest, TapjoyConvertResponse> {
public:
    using Request = TapjoyConvertRequest;
    using Response = TapjoyConvertResponse;

    explicit TapjoyConvertOperation(std::int32_t itemId);
};
