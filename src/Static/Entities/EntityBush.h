#pragma once
// A berry bush: a fruit tree of its own kind.

#include "Static/Entities/EntityTree.h"

#include <string_view>

class EntityBush : public EntityTree {
public:
    static constexpr std::string_view TYPE = EntityType::BUSH;
};

ENGINE_JSON_RECORD(EntityBush);

template <>
struct MergeMembers<EntityBush> {
    static constexpr std::string_view Name = "EntityBush";
    static constexpr auto Members = MergeMembers<EntityTree>::Members;
};
