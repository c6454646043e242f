#pragma once
// Asks for a new party forest field.

#include "Network/Queries/Operations/Api/Party/PartyGameRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PartyForestMapGenOperation : public BaseApiOperation<PartyGameRequest> {
public:
    using Request = PartyGameRequest;

    explicit PartyForestMapGenOperation(std::int32_t partyId);
};
