#pragma once
// Moves the player's progress to the account of a newly linked network
// ("changeuid"); the social connector sends it after emptying the session key.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct ChangeUidRequest : BaseApiRequest {
    ChangeUidRequest() : BaseApiRequest("changeuid") {}
    engine::json::Value Write() const override;

    Nullable<std::string> old_uid;
    Nullable<std::string> nsn;
};

ENGINE_JSON_RECORD(ChangeUidRequest);

class ChangeUidOperation : public BaseApiOperation<ChangeUidRequest> {
public:
    using Request = ChangeUidRequest;

    ChangeUidOperation(std::string oldUid, std::string network);
};
