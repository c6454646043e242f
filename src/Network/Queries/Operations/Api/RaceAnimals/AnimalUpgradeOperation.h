#pragma once
// Starts training a property of a racing animal.

#include "Network/Queries/Operations/Api/RaceAnimals/AnimalPropertyRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class AnimalUpgradeOperation : public BaseApiOperation<AnimalPropertyRequest> {
public:
    using Request = AnimalPropertyRequest;

    AnimalUpgradeOperation(std::int32_t id, std::int32_t type);
};
