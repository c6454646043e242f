/*
 * Declares the list query and its request record, which fixes its own action name and takes over
 * the caller's uids.
 */
#pragma once
// Asks for the friends' data; the uids travel under "fids".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>
#include <vector>

struct GetFriendsRequest : BaseApiRequest {
    GetFriendsRequest() : BaseApiRequest("frnd") {}
    engine::json::Value Write() const override;

    // The member name differs from its JSON key, "fids"; GetNeighboursRequest has the same member
    // under another key.
    Nullable<std::vector<std::string>> nghbrs;
};

ENGINE_JSON_RECORD(GetFriendsRequest);

class GetFriendsOperation : public BaseApiOperation<GetFriendsRequest> {
public:
    using Request = GetFriendsRequest;

    explicit GetFriendsOperation(std::vector<std::string> nghbrs);
};
