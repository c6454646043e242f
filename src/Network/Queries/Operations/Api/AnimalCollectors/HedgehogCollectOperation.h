#pragma once
// Collects the product of the house of the hedgehogs.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class HedgehogCollectOperation : public BaseApiOperation<AnimalHouseRequest> {
public:
    using Request = AnimalHouseRequest;

    explicit HedgehogCollectOperation(std::int32_t mapId);
};
