#pragma once
// A racing animal and one of its properties.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct AnimalPropertyRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t AnimalId = 0;
    std::int32_t PropertyId = 0;
};

template <>
struct engine::json::Mapping<AnimalPropertyRequest> {
    using R = AnimalPropertyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AnimalId), Field("type", &R::PropertyId));
    });
};
