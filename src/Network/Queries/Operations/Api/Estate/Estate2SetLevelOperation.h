/*
 * Declares the request and the operation that fills it; the request's constructor fixes the action
 * name, so a caller supplies just the ids and the level.
 */
#pragma once
// Sets the level of an object of the second estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct Estate2SetLevelRequest : BaseApiRequest {
    Estate2SetLevelRequest() : BaseApiRequest("estate2_object_set_level") {}
    engine::json::Value Write() const override;

    std::int32_t ObjectLevel = 0;
    std::int32_t ObjectId = 0;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(Estate2SetLevelRequest);

class Estate2SetLevelOperation : public BaseApiOperation<Estate2SetLevelRequest> {
public:
    using Request = Estate2SetLevelRequest;

    // Object id comes before level; all three are int32, so swapped arguments still compile.
    Estate2SetLevelOperation(std::int32_t objectId, std::int32_t objectLevel, std::int32_t areaId);
};
