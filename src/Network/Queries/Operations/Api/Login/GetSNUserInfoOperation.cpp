/*
 * Builds the account-linking request from a network token and the game's current state. TokenKey
 * picks the request member that carries the token, and TakeCredentials adds the current network
 * and the stored account credentials when they are available. The constructor then adds the target
 * network, advertising id and device model before handing the request over.
 */
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"

#include "engine/json/RecordCodec.h"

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
    // The result is a reference into the request, so the caller assigns the token straight to the
    // chosen member. For "apple" that is code, while the other three token members stay none.
    if (network == "apple") {
        return request.code;
    }
    if (network == "gpg") {
        return request.gpg_id;
    }
    // Both names share one key; nsn still tells them apart in the request.
    if (network == "gsi" || network == "hsi") {
        return request.nuid;
    }
    // Any other name lands here, including an empty one, so a new network needs a branch above
    // only if its key differs.
    return request.oauth_token;
}

void TakeCredentials(GetSNUserInfoRequest& request)
{
    // sn is the network in use now, while nsn, set by the constructor, is the one being linked.
    if (Game::Social != nullptr) {
        request.sn = Game::Social->Network;
    }
    // RegisterData is reached through User, so User is tested first. If either is null, uid and
    // auth_key both stay none.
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
    // Must come before network is moved into nsn below; afterwards the name could no longer be
    // relied on to choose the key.
    TokenKey(*request, network) = std::move(token);
    TakeCredentials(*request);
    request->nsn = std::move(network);
    request->advertising_id = std::move(advertisingId);
    request->model = engine::DeviceInfo::DeviceModel();
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetSNUserInfoRequest> {
    using R = GetSNUserInfoRequest;
    // The constructor does not set "info", so it goes out with its default of 1.
    static constexpr auto Fields = std::make_tuple(Field("code", &R::code), Field("oauth_token", &R::oauth_token),
        Field("gpg_id", &R::gpg_id), Field("nuid", &R::nuid), Field("sn", &R::sn), Field("nsn", &R::nsn),
        Field("info", &R::info), Field("uid", &R::uid), Field("auth_key", &R::auth_key),
        Field("advertising_id", &R::advertising_id), Field("model", &R::model));
};

template <>
struct engine::json::Mapping<GetSNUserInfoResponse> {
    using R = GetSNUserInfoResponse;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseResponse>::Fields,
        std::make_tuple(Field("uid", &R::uid), Field("akey", &R::akey), Field("level", &R::level), Field("rt", &R::rt),
            Field("exp", &R::exp), Field("fn", &R::fn), Field("avatar", &R::avatar)));
};

template struct engine::json::RecordCodec<GetSNUserInfoRequest>;
template struct engine::json::RecordCodec<GetSNUserInfoResponse>;
