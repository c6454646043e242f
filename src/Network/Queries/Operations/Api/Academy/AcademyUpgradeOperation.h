/*
 * Pairs the shared id-only request with the default answer type of BaseApiOperation, so the
 * command needs no record or mapping of its own.
 */
#pragma once
// Upgrades an academy node.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class AcademyUpgradeOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit AcademyUpgradeOperation(std::int32_t id);
};
