#pragma once
// Cancels the training of a racing animal's property.

#include "Network/Queries/Operations/Api/RaceAnimals/AnimalPropertyRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class AnimalUpgradeCancelOperation : public BaseApiOperation<AnimalPropertyRequest> {
public:
    using Request = AnimalPropertyRequest;

    AnimalUpgradeCancelOperation(std::int32_t id, std::int32_t type);
};
