#pragma once
// One bomb of the expedition: its blast radius and force, and the advert that
// can pay for it.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <optional>

struct Bomb {
    std::optional<int> Id;
    std::optional<int> AdvertId;
    std::optional<int> Radius;
    std::optional<int> Force;
};

ENGINE_JSON_RECORD(Bomb);

template <>
struct MergeMembers<Bomb> {
    using T = Bomb;
    static constexpr std::string_view Name = "Bomb";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Id", &T::Id, MergeType::REWRITE),
        ParamDecorator("AdvertId", &T::AdvertId, MergeType::REWRITE),
        ParamDecorator("Radius", &T::Radius, MergeType::REWRITE), ParamDecorator("Force", &T::Force, MergeType::REWRITE));
};
