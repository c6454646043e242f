/*
 * Marks a production entity as one whose placing repeats, and gives it a kind name; its JSON
 * fields and merge members are the base's.
 */
#pragma once
// A field, planted one after another.

#include "Static/Entities/EntityProduction.h"

#include <string_view>

class EntityField : public EntityProduction {
public:
    static constexpr std::string_view TYPE = EntityType::FIELD;

    bool RepeatPlace() const override { return true; }
};

ENGINE_JSON_RECORD(EntityField);

template <>
struct MergeMembers<EntityField> {
    static constexpr std::string_view Name = "EntityField";
    static constexpr auto Members = MergeMembers<EntityProduction>::Members;
};
