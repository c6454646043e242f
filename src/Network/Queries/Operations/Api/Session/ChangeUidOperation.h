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

template <>
struct engine::json::Mapping<ChangeUidRequest> {
    using R = ChangeUidRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>(
        [] { return std::make_tuple(Field("old_uid", &R::old_uid), Field("nsn", &R::nsn)); });
};

class ChangeUidOperation : public BaseApiOperation<ChangeUidRequest> {
public:
    using Request = ChangeUidRequest;

    ChangeUidOperation(std::string oldUid, std::string network);
};
