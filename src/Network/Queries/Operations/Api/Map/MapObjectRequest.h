#pragma once
// An object of a map, named by its area and its id.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct MapObjectRequest : BaseApiRequest {
    MapObjectRequest() = default;
    explicit MapObjectRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
};

template <>
struct engine::json::Mapping<MapObjectRequest> {
    using R = MapObjectRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId));
    });
};
