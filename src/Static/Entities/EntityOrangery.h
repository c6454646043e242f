#pragma once
// A production building whose slots are seen on the map (the orangery).

#include "Static/Entities/EntityProduction.h"

#include <string_view>

class EntityOrangery : public EntityProduction {
public:
    static constexpr std::string_view TYPE = EntityType::ORANGERY;
};

ENGINE_JSON_RECORD(EntityOrangery);

template <>
struct MergeMembers<EntityOrangery> {
    static constexpr std::string_view Name = "EntityOrangery";
    static constexpr auto Members = MergeMembers<EntityProduction>::Members;
};
