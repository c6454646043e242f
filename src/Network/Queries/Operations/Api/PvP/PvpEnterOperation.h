#pragma once
// Enters the PvP airship contest of one scheduled time.

#include "Network/Queries/Operations/Api/PvP/PvpTimeRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PvpEnterOperation : public BaseApiOperation<PvpTimeRequest> {
public:
    using Request = PvpTimeRequest;

    explicit PvpEnterOperation(std::int32_t pvpTimeId);
};
