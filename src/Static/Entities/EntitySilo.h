/*
 * Adds just a kind name to the base entity, whose merge list it takes over; new fields would have
 * to be appended to that list here.
 */
#pragma once
// The silo, the storage of crops.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntitySilo : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::SILO;
};

ENGINE_JSON_RECORD(EntitySilo);

template <>
struct MergeMembers<EntitySilo> {
    static constexpr std::string_view Name = "EntitySilo";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
