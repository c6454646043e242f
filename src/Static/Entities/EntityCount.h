#pragma once
// A number of one catalogue entity (buildings, decorations) given or dropped.

#include "engine/json/Mapper.h"

#include <string>

struct EntityCount {
    int EntityId = 0;
    int Count = 0;
    // Shown in place of the entity's own icon when set.
    std::string ReplaceIconPath;

    bool operator==(const EntityCount&) const = default;
};

template <>
struct engine::json::Mapping<EntityCount> {
    using T = EntityCount;
    static constexpr auto Fields = std::make_tuple(
        Field("ent_id", &T::EntityId),
        Field("cnt", &T::Count),
        Field("icon", &T::ReplaceIconPath).OmitDefault());
};
