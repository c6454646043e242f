#pragma once
// Fills a friend's train box; nothing in the game sends it (the friends' help
// command does).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct TrainBoxCompleteFriendRequest : BaseApiRequest {
    TrainBoxCompleteFriendRequest() : BaseApiRequest("frndtrainhelp") {}
    engine::json::Value Write() const override;

    std::int32_t BoxId = 0;
    Nullable<std::string> FriendUid;
    std::int32_t Ticket = 0;
};

ENGINE_JSON_RECORD(TrainBoxCompleteFriendRequest);

class TrainBoxCompleteFriendOperation : public BaseApiOperation<TrainBoxCompleteFriendRequest> {
public:
    using Request = TrainBoxCompleteFriendRequest;

    TrainBoxCompleteFriendOperation(std::int32_t id, std::string friendId, bool byTicket);
};
