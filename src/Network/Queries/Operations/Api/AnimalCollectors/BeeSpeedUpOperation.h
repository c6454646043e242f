#pragma once
// Finishes the production of the house of the bees at once.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseSpeedUpRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BeeSpeedUpOperation : public BaseApiOperation<AnimalHouseSpeedUpRequest> {
public:
    using Request = AnimalHouseSpeedUpRequest;

    BeeSpeedUpOperation(std::int32_t mapId, std::int32_t money2);
};
