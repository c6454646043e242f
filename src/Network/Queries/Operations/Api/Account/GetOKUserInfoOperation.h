#pragma once
// Exchanges a code typed in from another device for that account's
// credentials. Not a game command: it posts to "authpkey.php" with none of the
// common keys, only the current player's uid and auth key and the code. The
// answer's keys are credentials and are never logged.

#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/BaseResponse.h"
#include "Network/Queries/Operations/Operation.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct GetOKUserInfoRequest : BaseRequest {
    engine::json::Value Write() const override;

    std::optional<std::string> uid;
    std::optional<std::string> AuthKey;
    std::optional<std::string> pkey;
};

ENGINE_JSON_RECORD(GetOKUserInfoRequest);

// The account the code belongs to; without "uid" or "akey" the code was wrong.
struct GetOKUserInfoResponse : BaseResponse {
    std::optional<std::string> uid;
    std::optional<std::string> akey;
    std::optional<std::string> sn;
};

ENGINE_JSON_RECORD(GetOKUserInfoResponse);

class GetOKUserInfoOperation : public Operation<GetOKUserInfoRequest, GetOKUserInfoResponse> {
public:
    using Request = GetOKUserInfoRequest;
    using Response = GetOKUserInfoResponse;

    explicit GetOKUserInfoOperation(std::string code);

    std::string GetRequestFile() const override { return "authpkey.php"; }
};
