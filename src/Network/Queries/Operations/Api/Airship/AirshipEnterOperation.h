#pragma once
// Enters the airship fair of one scheduled time.

#include "Network/Queries/Operations/Api/PvP/PvpTimeRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class AirshipEnterOperation : public BaseApiOperation<PvpTimeRequest> {
public:
    using Request = PvpTimeRequest;

    explicit AirshipEnterOperation(std::int32_t pvpTimeId);
};
