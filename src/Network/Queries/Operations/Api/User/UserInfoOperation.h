#pragma once
// Loads the player's state at start-up ("info"); the state arrives in the
// answer's "users" and the other common sections.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct UserInfoRequest : BaseApiRequest {
    UserInfoRequest() : BaseApiRequest("info") {}
    engine::json::Value Write() const override;

    // The operating system's description.
    Nullable<std::string> _os;
    std::optional<std::string> _advertId;
    // 1 when the session key is kept.
    std::int32_t _relogin = 0;
    bool _isCheatUser = false;
};

ENGINE_JSON_RECORD(UserInfoRequest);

class UserInfoOperation : public BaseApiOperation<UserInfoRequest> {
public:
    using Request = UserInfoRequest;

    // `relogin` asks the server for a new session key: "relogin": 1 goes out
    // exactly when it is false.
    UserInfoOperation(bool relogin, std::optional<std::string> advertId);
};
