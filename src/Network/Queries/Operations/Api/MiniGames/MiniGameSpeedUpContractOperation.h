/*
 * Reuses the slot request that the start operation also sends, so the two differ by command suffix
 * and not by fields.
 */
#pragma once
// Speeds a mini-game's contract slot up.

#include "Network/Queries/Operations/Api/MiniGames/MiniGameSlotRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

class MiniGameSpeedUpContractOperation : public BaseApiOperation<MiniGameSlotRequest> {
public:
    using Request = MiniGameSlotRequest;

    MiniGameSpeedUpContractOperation(const std::string& mainGameType, std::int32_t slot);
};
