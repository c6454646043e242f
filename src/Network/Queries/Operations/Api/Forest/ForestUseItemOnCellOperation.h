/*
 * Declares the request record, which fixes its own action name, and the operation that fills it
 * from a cell and an item id.
 */
#pragma once
// Uses a tool on a forest cell.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ForestUseItemOnCellRequest : BaseApiRequest {
    ForestUseItemOnCellRequest() : BaseApiRequest("forest_map_clean") {}
    engine::json::Value Write() const override;

    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::int32_t ItemId = 0;
};

ENGINE_JSON_RECORD(ForestUseItemOnCellRequest);

class ForestUseItemOnCellOperation : public BaseApiOperation<ForestUseItemOnCellRequest> {
public:
    using Request = ForestUseItemOnCellRequest;

    // Column comes before row; both are plain integers, so swapped arguments would compile
    // unnoticed.
    ForestUseItemOnCellOperation(std::int32_t column, std::int32_t row, std::int32_t itemId);
};
