#pragma once
// The entry of a scheduled contest or fair by its time id (left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PvpTimeRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t TimeId = 0;
};

template <>
struct engine::json::Mapping<PvpTimeRequest> {
    using R = PvpTimeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("tid", &R::TimeId).OmitDefault());
    });
};
