/*
 * Sends the typed code together with the current player's identity, and maps the account keys of
 * the answer. The record derives from BaseRequest rather than BaseApiRequest, so its key list is
 * written out in full.
 */
#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "User/UserData.h"

#include <memory>
#include <utility>

engine::json::Value GetOKUserInfoRequest::Write() const { return engine::json::ToJson(*this); }

GetOKUserInfoOperation::GetOKUserInfoOperation(std::string code)
{
    auto request = std::make_shared<Request>();
    // Without a user or registration data both members stay unset, and "pkey" is the one key
    // written.
    if (Game::User != nullptr && Game::User->RegisterData != nullptr) {
        request->uid = Game::User->RegisterData->Uid;
        request->AuthKey = Game::User->RegisterData->AuthKey;
    }
    request->pkey = std::move(code);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetOKUserInfoRequest> {
    using R = GetOKUserInfoRequest;
    // A plain tuple without RequestFields keeps the common command keys out.
    static constexpr auto Fields =
        std::make_tuple(Field("uid", &R::uid), Field("auth_key", &R::AuthKey), Field("pkey", &R::pkey));
};

template <>
struct engine::json::Mapping<GetOKUserInfoResponse> {
    using R = GetOKUserInfoResponse;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseResponse>::Fields,
        std::make_tuple(Field("uid", &R::uid), Field("akey", &R::akey), Field("sn", &R::sn)));
};

template struct engine::json::RecordCodec<GetOKUserInfoRequest>;
template struct engine::json::RecordCodec<GetOKUserInfoResponse>;
