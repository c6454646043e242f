#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"

#include <memory>

engine::json::Value GetServerRequest::Write() const { return engine::json::ToJson(*this); }

GetServerOperation::GetServerOperation(const ServerDeviceInfo& device)
{
    auto request = std::make_shared<Request>();
    request->deviceInfo = device.ToMap();
    SetRequestObject(request);
}
