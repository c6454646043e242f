/*
 * Couples a request of three numbers with the operation that fills it; the request fixes its own
 * action name, so callers give only the values.
 */
#pragma once
// Chooses a box of the wish tree. Zeros are not sent.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct WishObjectSelectBoxRequest : BaseApiRequest {
    WishObjectSelectBoxRequest() : BaseApiRequest("wish_tree_select") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    // Box 0 looks the same in the JSON as a box never set.
    std::int32_t Box = 0;
};

ENGINE_JSON_RECORD(WishObjectSelectBoxRequest);

class WishObjectSelectBoxOperation : public BaseApiOperation<WishObjectSelectBoxRequest> {
public:
    using Request = WishObjectSelectBoxRequest;

    WishObjectSelectBoxOperation(std::int32_t areaId, std::int32_t id, std::int32_t box);
};
