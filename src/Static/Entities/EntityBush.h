#pragma once
// A berry bush: a fruit tree of its own kind.

#include "Static/Entities/EntityTree.h"

#include <string_view>

class EntityBush : public EntityTree {
public:
    static constexpr std::string_view TYPE = EntityType::BUSH;
};

template <>
struct engine::json::Mapping<EntityBush> {
    static constexpr auto Fields = Mapping<EntityTree>::Fields;
};

template <>
struct MergeMembers<EntityBush> {
    static constexpr std::string_view Name = "EntityBush";
    static constexpr auto Members = MergeMembers<EntityTree>::Members;
};
