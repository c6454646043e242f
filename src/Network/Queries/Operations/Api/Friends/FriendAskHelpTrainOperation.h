#pragma once
// Asks friends to help with a train box, for a watched advert when one is given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct FriendAskHelpTrainRequest : BaseApiRequest {
    FriendAskHelpTrainRequest() : BaseApiRequest("trainorderhelp") {}
    engine::json::Value Write() const override;

    std::int32_t BoxId = 0;
};

ENGINE_JSON_RECORD(FriendAskHelpTrainRequest);

class FriendAskHelpTrainOperation : public BaseApiOperation<FriendAskHelpTrainRequest> {
public:
    using Request = FriendAskHelpTrainRequest;

    FriendAskHelpTrainOperation(std::int32_t id, const AdOptions* adOptions);
};
