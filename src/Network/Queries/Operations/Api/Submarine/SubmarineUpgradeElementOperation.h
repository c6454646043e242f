/*
 * Pairs the upgrade request, which fixes its own command name, with the operation that fills it
 * from a single element id.
 */
#pragma once
// Upgrades a submarine element.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct SubmarineUpgradeElementRequest : BaseApiRequest {
    SubmarineUpgradeElementRequest() : BaseApiRequest("submarine_upgrade") {}
    engine::json::Value Write() const override;

    // Written as "p", and left out while it is 0.
    std::int32_t ElementId = 0;
};

ENGINE_JSON_RECORD(SubmarineUpgradeElementRequest);

class SubmarineUpgradeElementOperation : public BaseApiOperation<SubmarineUpgradeElementRequest> {
public:
    using Request = SubmarineUpgradeElementRequest;

    explicit SubmarineUpgradeElementOperation(std::int32_t elementId);
};
