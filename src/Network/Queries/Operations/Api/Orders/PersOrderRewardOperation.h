/*
 * Takes the order id and advert options in the constructor, which puts both into a shared
 * IdRequest, so the class adds no fields.
 */
#pragma once
// Completes a character's order and takes its reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PersOrderRewardOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    PersOrderRewardOperation(std::int32_t id, const AdOptions* adOptions);
};
