#pragma once
// A beauty salon command that names the party ("id", always sent).

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct PartyIdRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
};

template <>
struct engine::json::Mapping<PartyIdRequest> {
    using R = PartyIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::PartyId));
    });
};
