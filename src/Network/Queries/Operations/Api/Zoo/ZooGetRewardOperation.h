/*
 * Declares a command that reuses ZooAnimalRequest; the constructor supplies both the command name
 * and the id.
 */
#pragma once
// Takes the reward of a zoo animal.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Zoo/ZooAnimalRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class ZooGetRewardOperation : public BaseApiOperation<ZooAnimalRequest> {
public:
    using Request = ZooAnimalRequest;

    explicit ZooGetRewardOperation(std::int32_t animalId);
};
