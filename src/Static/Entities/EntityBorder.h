/*
 * Differs from a plain Entity in its kind name and in allowing repeated placement; the merge table
 * takes over Entity's members, since no data is added.
 */
#pragma once
// A border piece, placed one after another.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityBorder : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::BORDER;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityBorder);

template <>
struct MergeMembers<EntityBorder> {
    static constexpr std::string_view Name = "EntityBorder";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
