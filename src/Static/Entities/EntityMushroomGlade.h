#pragma once
// A mushroom glade the hedgehogs gather from, placed one after another.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityMushroomGlade : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::MUSHROOM_GLADE;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityMushroomGlade);

template <>
struct MergeMembers<EntityMushroomGlade> {
    static constexpr std::string_view Name = "EntityMushroomGlade";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
