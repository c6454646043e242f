#include "Network/Queries/Operations/Api/Account/SettingsSendNotifyOperation.h"

#include <memory>
#include <utility>

engine::json::Value SettingsSendNotifyRequest::Write() const { return engine::json::ToJson(*this); }

SettingsSendNotifyOperation::SettingsSendNotifyOperation(std::string notif, const std::string& timeBegin,
    const std::string& timeEnd)
{
    auto request = std::make_shared<Request>();
    request->Notif = std::move(notif);
    request->NotifTime = timeBegin + ":" + timeEnd;
    SetRequestObject(request);
}
