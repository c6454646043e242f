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

template <>
struct engine::json::Mapping<EntityPeanutBush> {
    static constexpr auto Fields = Mapping<Entity>::Fields;
};

template <>
struct MergeMembers<EntityPeanutBush> {
    static constexpr std::string_view Name = "EntityPeanutBush";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
