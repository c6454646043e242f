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

template <>
struct engine::json::Mapping<TrainInfoFriendRequest> {
    using R = TrainInfoFriendRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fid", &R::FriendUid));
    });
};

class TrainInfoFriendOperation : public BaseApiOperation<TrainInfoFriendRequest> {
public:
    using Request = TrainInfoFriendRequest;

    explicit TrainInfoFriendOperation(std::string friendUid);
};
