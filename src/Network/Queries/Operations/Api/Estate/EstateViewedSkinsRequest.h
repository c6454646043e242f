#pragma once
// Skins of an estate object the player has seen; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct EstateViewedSkinsRequest : BaseApiRequest {
    EstateViewedSkinsRequest() = default;
    explicit EstateViewedSkinsRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
    std::vector<std::int32_t> Skins;
    std::int32_t AreaId = 0;
};

template <>
struct engine::json::Mapping<EstateViewedSkinsRequest> {
    using R = EstateViewedSkinsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("object_id", &R::ObjectId), Field("skins", &R::Skins),
            Field("area_id", &R::AreaId));
    });
};
