/*
 * Gives a plain entity a kind name of its own, while JSON fields and merge members stay those of
 * the base.
 */
#pragma once
// An island of the farm's sea.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityIsland : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::ISLAND;
};

ENGINE_JSON_RECORD(EntityIsland);

template <>
struct MergeMembers<EntityIsland> {
    static constexpr std::string_view Name = "EntityIsland";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
