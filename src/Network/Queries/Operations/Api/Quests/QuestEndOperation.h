/*
 * Reuses the generic id request, so the operation needs no request type of its own; its
 * constructor takes the quest id and the advert options.
 */
#pragma once
// Takes the reward of a quest.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class QuestEndOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    QuestEndOperation(std::int32_t questId, const AdOptions* adOptions);
};
