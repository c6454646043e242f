/*
 * Adds only a kind name to Entity; the merge table takes over Entity's members as they are, so
 * both kinds merge alike.
 */
#pragma once
// An achievement trophy on the map.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityAchieve : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::ACHIEVE;
};

ENGINE_JSON_RECORD(EntityAchieve);

template <>
struct MergeMembers<EntityAchieve> {
    static constexpr std::string_view Name = "EntityAchieve";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
