#pragma once
// A truffle glade the dogs gather from, placed one after another.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityTruffelGlade : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::TRUFFEL_GLADE;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityTruffelGlade);

template <>
struct MergeMembers<EntityTruffelGlade> {
    static constexpr std::string_view Name = "EntityTruffelGlade";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
