#pragma once
// A fruit tree, planted one after another. Its contracts keep the order of
// its list, and it has no tutorial contracts.

#include "Static/Entities/EntityProduction.h"

#include <string_view>
#include <tuple>

class EntityBush;

class EntityTree : public EntityProduction {
public:
    static constexpr std::string_view TYPE = EntityType::FRUIT_TREE;

    bool RepeatPlace() const override { return true; }
    void ParseContracts() override;
};

template <>
struct engine::json::Mapping<EntityTree> {
    static constexpr auto Fields = Mapping<EntityProduction>::Fields;
};
ENGINE_JSON_RECORD(EntityTree);

template <>
struct MergeMembers<EntityTree> {
    static constexpr std::string_view Name = "EntityTree";
    static constexpr auto Members = MergeMembers<EntityProduction>::Members;
    using Subclasses = std::tuple<EntityBush>;
};
