#pragma once
// Finishes the production of the house of the squirrels at once.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseSpeedUpRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class SquirrelSpeedUpOperation : public BaseApiOperation<AnimalHouseSpeedUpRequest> {
public:
    using Request = AnimalHouseSpeedUpRequest;

    SquirrelSpeedUpOperation(std::int32_t mapId, std::int32_t money2);
};
