#pragma once
// Asks friends to help with a train box; nothing in the game sends it (the
// friends' help command does).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class TrainOrderAskHelpOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit TrainOrderAskHelpOperation(std::int32_t id);
};
