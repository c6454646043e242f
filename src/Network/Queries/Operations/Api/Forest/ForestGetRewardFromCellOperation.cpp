#include "Network/Queries/Operations/Api/Forest/ForestGetRewardFromCellOperation.h"

#include <memory>

engine::json::Value ForestGetRewardFromCellRequest::Write() const { return engine::json::ToJson(*this); }

ForestGetRewardFromCellOperation::ForestGetRewardFromCellOperation(std::int32_t column, std::int32_t row,
    bool needDelete)
{
    auto request = std::make_shared<Request>();
    request->Delete = needDelete ? 1 : 0;
    request->Column = column;
    request->Row = row;
    SetRequestObject(request);
}
