#pragma once
// A chest of the party forest (both left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PartyForestChestRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    std::int32_t Chest = 0;
};

template <>
struct engine::json::Mapping<PartyForestChestRequest> {
    using R = PartyForestChestRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("chest", &R::Chest).OmitDefault());
    });
};
