/*
 * Declares the request record and the operation that fills it. The record fixes its own action
 * name, so the operation supplies just the cell and the flag.
 */
#pragma once
// Takes the reward of a forest cell, deleting the cell when asked.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ForestGetRewardFromCellRequest : BaseApiRequest {
    ForestGetRewardFromCellRequest() : BaseApiRequest("forest_map_reward") {}
    engine::json::Value Write() const override;

    // Holds 1 or 0, converted from the constructor's bool.
    std::int32_t Delete = 0;
    std::int32_t Column = 0;
    std::int32_t Row = 0;
};

ENGINE_JSON_RECORD(ForestGetRewardFromCellRequest);

class ForestGetRewardFromCellOperation : public BaseApiOperation<ForestGetRewardFromCellRequest> {
public:
    using Request = ForestGetRewardFromCellRequest;

    ForestGetRewardFromCellOperation(std::int32_t column, std::int32_t row, bool needDelete);
};
