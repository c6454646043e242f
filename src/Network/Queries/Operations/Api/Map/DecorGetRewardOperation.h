/*
 * Pairs the "decor_reward" request with the operation that fills it from an object id, a map id
 * and advert options.
 */
#pragma once
// Takes the reward of a decoration.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct DecorGetRewardRequest : BaseApiRequest {
    DecorGetRewardRequest() : BaseApiRequest("decor_reward") {}
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(DecorGetRewardRequest);

class DecorGetRewardOperation : public BaseApiOperation<DecorGetRewardRequest> {
public:
    using Request = DecorGetRewardRequest;

    // The object comes first and the map second; both are plain integers, so the compiler will not
    // notice a swap.
    DecorGetRewardOperation(std::int32_t ID, std::int32_t mapId, const AdOptions* adOptions);
};
