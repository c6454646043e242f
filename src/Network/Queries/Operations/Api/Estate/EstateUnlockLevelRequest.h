#pragma once
// A level of an estate entity unlocked; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct EstateUnlockLevelRequest : BaseApiRequest {
    EstateUnlockLevelRequest() = default;
    explicit EstateUnlockLevelRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t EntityId = 0;
    std::int32_t Level = 0;
    std::int32_t AreaId = 0;
};

template <>
struct engine::json::Mapping<EstateUnlockLevelRequest> {
    using R = EstateUnlockLevelRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("e", &R::EntityId), Field("lvl", &R::Level), Field("area_id", &R::AreaId));
    });
};
