#pragma once
// Buys one more animal for the house of the squirrels.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class SquirrelBuyOperation : public BaseApiOperation<AnimalHouseRequest> {
public:
    using Request = AnimalHouseRequest;

    explicit SquirrelBuyOperation(std::int32_t mapId);
};
