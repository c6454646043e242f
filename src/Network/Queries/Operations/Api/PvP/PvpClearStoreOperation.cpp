#include "Network/Queries/Operations/Api/PvP/PvpClearStoreOperation.h"

#include <memory>

engine::json::Value PvpClearStoreRequest::Write() const { return engine::json::ToJson(*this); }

PvpClearStoreOperation::PvpClearStoreOperation(std::int32_t pvpType, std::int32_t clearType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    request->ClearType = clearType;
    SetRequestObject(request);
}
