/*
 * Pairs a request that fixes the command name with an operation that fills in the friend's id; the
 * constructor takes the string by value so that it can be moved on.
 */
#pragma once
// Asks for a friend's train orders.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct TrainInfoFriendRequest : BaseApiRequest {
    TrainInfoFriendRequest() : BaseApiRequest("frndtraininfo") {}
    engine::json::Value Write() const override;

    Nullable<std::string> FriendUid;
};

ENGINE_JSON_RECORD(TrainInfoFriendRequest);

class TrainInfoFriendOperation : public BaseApiOperation<TrainInfoFriendRequest> {
public:
    using Request = TrainInfoFriendRequest;

    explicit TrainInfoFriendOperation(std::string friendUid);
};
