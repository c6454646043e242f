/*
 * The request names the tree by area and object id under a fixed action; the advert options come
 * in through the operation's constructor, which passes them to the base part of the request.
 */
#pragma once
// Restarts the wish tree. Zeros are not sent.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct WishTreeRestartRequest : BaseApiRequest {
    WishTreeRestartRequest() : BaseApiRequest("wish_tree_restart") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
};

ENGINE_JSON_RECORD(WishTreeRestartRequest);

class WishTreeRestartOperation : public BaseApiOperation<WishTreeRestartRequest> {
public:
    using Request = WishTreeRestartRequest;

    WishTreeRestartOperation(std::int32_t areaId, std::int32_t id, const AdOptions* adOptions);
};
