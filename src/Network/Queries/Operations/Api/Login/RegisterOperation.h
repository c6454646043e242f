#pragma once
// Guest registration ("reg_guest.php"): the loader sends it on the first run,
// when no uid is stored, and keeps the uid and auth key of the answer.

#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/BaseResponse.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Operation.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct RegisterRequest : BaseRequest {
    // Fills "ver" with the application's version.
    void PrepareToSend() override;
    engine::json::Value Write() const override;

    Nullable<std::string> sn;
    std::optional<std::string> advertising_id;
    // The older edition's credentials, when its login file was found.
    std::optional<std::string> fl_uid;
    std::optional<std::string> fl_auth_key;
    std::optional<std::string> model;
    std::optional<std::string> test;
    Nullable<std::string> ver;
};

template <>
struct engine::json::Mapping<RegisterRequest> {
    using R = RegisterRequest;
    static constexpr auto Fields = std::make_tuple(Field("sn", &R::sn), Field("advertising_id", &R::advertising_id),
        Field("fl_uid", &R::fl_uid), Field("fl_auth_key", &R::fl_auth_key), Field("model", &R::model),
        Field("test", &R::test), Field("ver", &R::ver));
};

struct RegisterResponse : BaseResponse {
    std::string uid;
    std::string auth_key;
};

template <>
struct engine::json::Mapping<RegisterResponse> {
    using R = RegisterResponse;
    static constexpr auto Fields = std::tuple_cat(
        Mapping<BaseResponse>::Fields, std::make_tuple(Field("uid", &R::uid), Field("auth_key", &R::auth_key)));
};

class RegisterOperation : public Operation<RegisterRequest, RegisterResponse> {
public:
    using Request = RegisterRequest;
    using Response = RegisterResponse;

    // An empty advertising id is sent as none; "model" is the device's model.
    RegisterOperation(std::optional<std::string> network, const std::optional<std::string>& advertisingId,
        std::optional<std::string> flashUid, std::optional<std::string> flashAuthKey,
        std::optional<std::string> test = std::nullopt);

    std::string GetRequestFile() const override { return "reg_guest.php"; }
};
