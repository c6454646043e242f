#include "Network/Queries/Operations/Api/Airship/AirshipClearStoreOperation.h"

#include <memory>

engine::json::Value AirshipClearStoreRequest::Write() const { return engine::json::ToJson(*this); }

AirshipClearStoreOperation::AirshipClearStoreOperation(std::int32_t clearType)
{
    auto request = std::make_shared<Request>();
    request->ClearType = clearType;
    SetRequestObject(request);
}
