#pragma once
// Takes the contest prize of the player's contest type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PvpGetPrizeRequest : BaseApiRequest {
    PvpGetPrizeRequest() : BaseApiRequest("fairrwrd") {}
    engine::json::Value Write() const override;

    std::int32_t PvpType = 0;
};

template <>
struct engine::json::Mapping<PvpGetPrizeRequest> {
    using R = PvpGetPrizeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault());
    });
};

class PvpGetPrizeOperation : public BaseApiOperation<PvpGetPrizeRequest> {
public:
    using Request = PvpGetPrizeRequest;

    explicit PvpGetPrizeOperation(std::int32_t pvpType);
};
