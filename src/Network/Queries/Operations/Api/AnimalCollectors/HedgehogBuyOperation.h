#pragma once
// Buys one more animal for the house of the hedgehogs.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class HedgehogBuyOperation : public BaseApiOperation<AnimalHouseRequest> {
public:
    using Request = AnimalHouseRequest;

    explicit HedgehogBuyOperation(std::int32_t mapId);
};
