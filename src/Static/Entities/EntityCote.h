#pragma once
// An animal house, whose contracts feed its animals.

#include "Static/Entities/EntityProduction.h"

#include <string_view>

class EntityCote : public EntityProduction {
public:
    static constexpr std::string_view TYPE = EntityType::COTE;
};

template <>
struct engine::json::Mapping<EntityCote> {
    static constexpr auto Fields = Mapping<EntityProduction>::Fields;
};

template <>
struct MergeMembers<EntityCote> {
    static constexpr std::string_view Name = "EntityCote";
    static constexpr auto Members = MergeMembers<EntityProduction>::Members;
};
