#pragma once
// A peanut bush the squirrels gather from, placed one after another.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityPeanutBush : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::PEANUT_BUSH;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityPeanutBush);

template <>
struct MergeMembers<EntityPeanutBush> {
    static constexpr std::string_view Name = "EntityPeanutBush";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
