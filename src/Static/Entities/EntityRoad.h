/*
 * Adds no data to the base entity: a road differs in its kind name and in answering true to
 * RepeatPlace, so merging reuses the base's member list unchanged.
 */
#pragma once
// A road tile, placed one after another.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityRoad : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::ROAD;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityRoad);

template <>
struct MergeMembers<EntityRoad> {
    static constexpr std::string_view Name = "EntityRoad";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
