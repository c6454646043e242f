#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"

#include "Game.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

namespace {

// Each network names its token differently.
std::optional<std::string>& TokenKey(GetSNUserInfoRequest& request, const std::string& network)
{
    if (network == "apple") {
        return request.code;
    }
    if (network == "gpg") {
        return request.gpg_id;
    }
    if (network == "gsi" || network == "hsi") {
        return request.nuid;
    }
    return request.oauth_token;
}

void TakeCredentials(GetSNUserInfoRequest& request)
{
    if (Game::Social != nullptr) {
        request.sn = Game::Social->Network;
    }
    if (Game::User != nullptr && Game::User->RegisterData != nullptr) {
        request.uid = Game::User->RegisterData->Uid;
        request.auth_key = Game::User->RegisterData->AuthKey;
    }
}

} // namespace

engine::json::Value GetSNUserInfoRequest::Write() const { return engine::json::ToJson(*this); }

GetSNUserInfoOperation::GetSNUserInfoOperation(
    std::string token, std::string network, std::optional<std::string> advertisingId)
{
    auto request = std::make_shared<Request>();
    TokenKey(*request, network) = std::move(token);
    TakeCredentials(*request);
    request->nsn = std::move(network);
    request->advertising_id = std::move(advertisingId);
    request->model = engine::DeviceInfo::DeviceModel();
    SetRequestObject(request);
}
