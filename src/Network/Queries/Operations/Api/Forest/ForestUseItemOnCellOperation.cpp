#include "Network/Queries/Operations/Api/Forest/ForestUseItemOnCellOperation.h"

#include <memory>

engine::json::Value ForestUseItemOnCellRequest::Write() const { return engine::json::ToJson(*this); }

ForestUseItemOnCellOperation::ForestUseItemOnCellOperation(std::int32_t column, std::int32_t row, std::int32_t itemId)
{
    auto request = std::make_shared<Request>();
    request->Column = column;
    request->Row = row;
    request->ItemId = itemId;
    SetRequestObject(request);
}
