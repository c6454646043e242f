#pragma once
// Finishes the production of the house of the hedgehogs at once.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseSpeedUpRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class HedgehogSpeedUpOperation : public BaseApiOperation<AnimalHouseSpeedUpRequest> {
public:
    using Request = AnimalHouseSpeedUpRequest;

    HedgehogSpeedUpOperation(std::int32_t mapId, std::int32_t money2);
};
