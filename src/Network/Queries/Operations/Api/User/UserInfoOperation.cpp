#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

engine::json::Value UserInfoRequest::Write() const { return engine::json::ToJson(*this); }

UserInfoOperation::UserInfoOperation(bool relogin, std::optional<std::string> advertId)
{
    auto request = std::make_shared<Request>();
    request->_os = engine::DeviceInfo::OperatingSystem();
    request->_advertId = std::move(advertId);
    request->_relogin = relogin ? 0 : 1;
    SetRequestObject(request);
}
