#include "Network/Queries/Operations/Api/Account/DeleteProfileOperation.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

engine::json::Value DeleteProfileRequest::Write() const { return engine::json::ToJson(*this); }

DeleteProfileOperation::DeleteProfileOperation(
    std::string confirmText, std::string lang, std::optional<std::string> advertisingId)
{
    auto request = std::make_shared<Request>();
    request->Confirm = std::move(confirmText);
    request->Lang = std::move(lang);
    request->AdvertisingId = std::move(advertisingId);
    request->Model = engine::DeviceInfo::DeviceModel();
    SetRequestObject(request);
}
