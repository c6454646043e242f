/*
 * Marks a plain entity as one whose placing repeats, and gives it a kind name; JSON fields and
 * merge members come unchanged from the base class.
 */
#pragma once
// A flower the bees gather from, placed one after another.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityHoneyFlower : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::HONEY_FLOWER;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityHoneyFlower);

template <>
struct MergeMembers<EntityHoneyFlower> {
    static constexpr std::string_view Name = "EntityHoneyFlower";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
