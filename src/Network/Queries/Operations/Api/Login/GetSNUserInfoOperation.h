#pragma once
// Links the player's account to a social network or store login ("auth.php"):
// the mobile social connector sends the network's access token and the network
// to link, and gets the linked account's uid and key.

#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/BaseResponse.h"
#include "Network/Queries/Operations/Operation.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct GetSNUserInfoRequest : BaseRequest {
    engine::json::Value Write() const override;

    // The access token travels under one of these four, chosen by the network.
    std::optional<std::string> code;
    std::optional<std::string> oauth_token;
    std::optional<std::string> gpg_id;
    std::optional<std::string> nuid;
    std::optional<std::string> sn;
    std::optional<std::string> nsn;
    std::int32_t info = 1;
    std::optional<std::string> uid;
    std::optional<std::string> auth_key;
    std::optional<std::string> advertising_id;
    std::optional<std::string> model;
};

template <>
struct engine::json::Mapping<GetSNUserInfoRequest> {
    using R = GetSNUserInfoRequest;
    static constexpr auto Fields = std::make_tuple(Field("code", &R::code), Field("oauth_token", &R::oauth_token),
        Field("gpg_id", &R::gpg_id), Field("nuid", &R::nuid), Field("sn", &R::sn), Field("nsn", &R::nsn),
        Field("info", &R::info), Field("uid", &R::uid), Field("auth_key", &R::auth_key),
        Field("advertising_id", &R::advertising_id), Field("model", &R::model));
};

struct GetSNUserInfoResponse : BaseResponse {
    std::string uid;
    std::string akey;
    std::int32_t level = 0;
    std::int32_t rt = 0;
    std::int32_t exp = 0;
    std::string fn;
    std::string avatar;
};

template <>
struct engine::json::Mapping<GetSNUserInfoResponse> {
    using R = GetSNUserInfoResponse;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseResponse>::Fields,
        std::make_tuple(Field("uid", &R::uid), Field("akey", &R::akey), Field("level", &R::level), Field("rt", &R::rt),
            Field("exp", &R::exp), Field("fn", &R::fn), Field("avatar", &R::avatar)));
};

class GetSNUserInfoOperation : public Operation<GetSNUserInfoRequest, GetSNUserInfoResponse> {
public:
    using Request = GetSNUserInfoRequest;
    using Response = GetSNUserInfoResponse;

    // Also sends the adapter code in use, the current credentials and the device model.
    GetSNUserInfoOperation(std::string token, std::string network, std::optional<std::string> advertisingId);

    std::string GetRequestFile() const override { return "auth.php"; }
};
