#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"

#include "Game.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

void RegisterRequest::PrepareToSend() { ver = Game::AppVersion; }

engine::json::Value RegisterRequest::Write() const { return engine::json::ToJson(*this); }

RegisterOperation::RegisterOperation(std::optional<std::string> network, const std::optional<std::string>& advertisingId,
    std::optional<std::string> flashUid, std::optional<std::string> flashAuthKey, std::optional<std::string> test)
{
    auto request = std::make_shared<Request>();
    request->sn = std::move(network);
    if (advertisingId && !advertisingId->empty()) {
        request->advertising_id = advertisingId;
    }
    request->fl_uid = std::move(flashUid);
    request->fl_auth_key = std::move(flashAuthKey);
    request->model = engine::DeviceInfo::DeviceModel();
    request->test = std::move(test);
    SetRequestObject(request);
}
