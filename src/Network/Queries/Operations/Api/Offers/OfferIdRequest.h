#pragma once
// A command that names an offer by its id only (left out at 0).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct OfferIdRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
};

template <>
struct engine::json::Mapping<OfferIdRequest> {
    using R = OfferIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault());
    });
};
