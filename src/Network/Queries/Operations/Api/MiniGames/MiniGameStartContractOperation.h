/*
 * Shares its record type with the speed-up operation, so a change to the slot field's mapping
 * alters what both of them send.
 */
#pragma once
// Starts a mini-game's contract slot (keys or fuel).

#include "Network/Queries/Operations/Api/MiniGames/MiniGameSlotRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

class MiniGameStartContractOperation : public BaseApiOperation<MiniGameSlotRequest> {
public:
    using Request = MiniGameSlotRequest;

    MiniGameStartContractOperation(const std::string& mainGameType, std::int32_t slot);
};
