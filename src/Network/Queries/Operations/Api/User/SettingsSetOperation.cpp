#include "Network/Queries/Operations/Api/User/SettingsSetOperation.h"

#include <memory>

engine::json::Value SettingsSetRequest::Write() const { return engine::json::ToJson(*this); }

SettingsSetOperation::SettingsSetOperation(const SettingsSetRequest::SettingsMap& data)
{
    auto request = std::make_shared<Request>();
    request->data = data;
    SetRequestObject(request);
}
