#pragma once
// An object the map starts with (trees, stones, the farm's own buildings).

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityPreset : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::PRESET;
};

ENGINE_JSON_RECORD(EntityPreset);

template <>
struct MergeMembers<EntityPreset> {
    static constexpr std::string_view Name = "EntityPreset";
    static constexpr auto Members = MergeMembers<Entity>::Members;
};
