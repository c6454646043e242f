#include "Network/Queries/Operations/Api/Market/TeletypeRefreshOperation.h"

#include <memory>

engine::json::Value TeletypeRefreshRequest::Write() const { return engine::json::ToJson(*this); }

TeletypeRefreshOperation::TeletypeRefreshOperation(std::int32_t buy, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->Buy = buy;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
