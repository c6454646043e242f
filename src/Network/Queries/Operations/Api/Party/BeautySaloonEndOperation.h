/*
 * Shares PartyIdRequest with the speed-up operation; the command name given at construction tells
 * the two apart.
 */
#pragma once
// Ends the beauty salon game.

#include "Network/Queries/Operations/Api/Party/PartyIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BeautySaloonEndOperation : public BaseApiOperation<PartyIdRequest> {
public:
    using Request = PartyIdRequest;

    explicit BeautySaloonEndOperation(std::int32_t partyId);
};
