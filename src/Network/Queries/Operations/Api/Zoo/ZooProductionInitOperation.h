/*
 * Declares a command that reuses ZooAnimalRequest, so an id of 0 would go out without its key.
 */
#pragma once
// Starts breeding an animal in the incubator.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Zoo/ZooAnimalRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class ZooProductionInitOperation : public BaseApiOperation<ZooAnimalRequest> {
public:
    using Request = ZooAnimalRequest;

    explicit ZooProductionInitOperation(std::int32_t id);
};
