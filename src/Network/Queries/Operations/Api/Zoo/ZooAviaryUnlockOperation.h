#pragma once
// Unlocks a zoo aviary, by its animal type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Zoo/ZooAnimalRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class ZooAviaryUnlockOperation : public BaseApiOperation<ZooAnimalRequest> {
public:
    using Request = ZooAnimalRequest;

    explicit ZooAviaryUnlockOperation(std::int32_t animalId);
};
