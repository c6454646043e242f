#pragma once
// Upgrades a submarine element.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct SubmarineUpgradeElementRequest : BaseApiRequest {
    SubmarineUpgradeElementRequest() : BaseApiRequest("submarine_upgrade") {}
    engine::json::Value Write() const override;

    std::int32_t ElementId = 0;
};

template <>
struct engine::json::Mapping<SubmarineUpgradeElementRequest> {
    using R = SubmarineUpgradeElementRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("p", &R::ElementId).OmitDefault());
    });
};

class SubmarineUpgradeElementOperation : public BaseApiOperation<SubmarineUpgradeElementRequest> {
public:
    using Request = SubmarineUpgradeElementRequest;

    explicit SubmarineUpgradeElementOperation(std::int32_t elementId);
};
