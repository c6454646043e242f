/*
 * Needs no request record of its own: the constructor sets a shared IdRequest that holds the
 * action and the area id.
 */
#pragma once
// Starts a story island.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class StoryInitOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit StoryInitOperation(std::int32_t areaId);
};
