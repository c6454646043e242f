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

ENGINE_JSON_RECORD(GetSNUserInfoRequest);

struct GetSNUserInfoResponse : BaseResponse {
    std::string uid;
    std::string akey;
    std::int32_t level = 0;
    std::int32_t rt = 0;
    std::int32_t exp = 0;
    std::string fn;
    std::string avatar;
};

ENGINE_JSON_RECORD(GetSNUserInfoResponse);

class GetSNUserInfoOperation : public Operation<GetSNUserInfoRequest, GetSNUserInfoResponse> {
public:
    using Request = GetSNUserInfoRequest;
    using Response = GetSNUserInfoResponse;

    // Also sends the adapter code in use, the current credentials and the device model.
    GetSNUserInfoOperation(std::string token, std::string network, std::optional<std::string> advertisingId);

    std::string GetRequestFile() const override { return "auth.php"; }
};
