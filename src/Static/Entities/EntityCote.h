/*
 * Gives a production building its own kind name, while its JSON fields and merge members stay
 * exactly those of its base class.
 */
#pragma once
// An animal house, whose contracts feed its animals.

#include "Static/Entities/EntityProduction.h"

#include <string_view>

class EntityCote : public EntityProduction {
public:
    static constexpr std::string_view TYPE = EntityType::COTE;
};

ENGINE_JSON_RECORD(EntityCote);

template <>
struct MergeMembers<EntityCote> {
    static constexpr std::string_view Name = "EntityCote";
    static constexpr auto Members = MergeMembers<EntityProduction>::Members;
};
