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

ENGINE_JSON_RECORD(RegisterRequest);

struct RegisterResponse : BaseResponse {
    std::string uid;
    std::string auth_key;
};

ENGINE_JSON_RECORD(RegisterResponse);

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
