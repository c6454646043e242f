/*
 * Declares the board-saving request and the operation whose constructor takes the cells by value,
 * so a caller can move its vector in.
 */
#pragma once
// Saves the beauty salon board; the reward count is never sent below 0.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <vector>

struct BeautySaloonSaveRequest : BaseApiRequest {
    BeautySaloonSaveRequest() : BaseApiRequest("party_beauty_saloon") {}
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    Nullable<std::vector<std::int32_t>> Field;
    // Plain storage: the floor at 0 is applied by the operation's constructor, not here.
    std::int32_t Reward = 0;
};

ENGINE_JSON_RECORD(BeautySaloonSaveRequest);

class BeautySaloonSaveOperation : public BaseApiOperation<BeautySaloonSaveRequest> {
public:
    using Request = BeautySaloonSaveRequest;

    BeautySaloonSaveOperation(std::int32_t partyId, std::vector<std::int32_t> cells, std::int32_t rewardCount);
};
