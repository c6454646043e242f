#pragma once
// Buys one more animal for the house of the dogs.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class DogsBuyOperation : public BaseApiOperation<AnimalHouseRequest> {
public:
    using Request = AnimalHouseRequest;

    explicit DogsBuyOperation(std::int32_t mapId);
};
