/*
 * Adds just a kind name to the base entity; a field added to the class would also need an entry in
 * Members to be merged.
 */
#pragma once
// The shed, the storage of products.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityShed : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::SHED;
};

ENGINE_JSON_RECORD(EntityShed);

template <>
struct MergeMembers<EntityShed> {
    static constexpr std::string_view Name = "EntityShed";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
