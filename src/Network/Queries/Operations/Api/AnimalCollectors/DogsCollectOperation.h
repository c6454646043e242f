#pragma once
// Collects the product of the house of the dogs.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class DogsCollectOperation : public BaseApiOperation<AnimalHouseRequest> {
public:
    using Request = AnimalHouseRequest;

    explicit DogsCollectOperation(std::int32_t mapId);
};
