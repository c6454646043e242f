/*
 * Works with the general id request from RequestData, so the command name and the id go in through
 * that record's constructor.
 */
#pragma once
// Takes a museum collection reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class MuseumCollectionRewardOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit MuseumCollectionRewardOperation(std::int32_t id);
};
