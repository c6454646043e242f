#pragma once
// Sends goods with the contest airship.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/PvP/OrderCount.h"

#include <cstdint>
#include <optional>
#include <vector>

struct PvpSendAirshipRequest : BaseApiRequest {
    PvpSendAirshipRequest() : BaseApiRequest("fairgoodssend") {}
    engine::json::Value Write() const override;

    std::int32_t PvpType = 0;
    std::optional<std::vector<OrderCount>> Goods;
};

template <>
struct engine::json::Mapping<PvpSendAirshipRequest> {
    using R = PvpSendAirshipRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault(), Field("goods", &R::Goods));
    });
};

class PvpSendAirshipOperation : public BaseApiOperation<PvpSendAirshipRequest> {
public:
    using Request = PvpSendAirshipRequest;

    PvpSendAirshipOperation(std::vector<OrderCount> items, std::int32_t pvpType);
};
