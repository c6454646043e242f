/*
 * Declares an Entity that also carries an optional zoo type, which is read from JSON, copied by
 * UpdateByEntity and listed for merging.
 */
#pragma once
// An aviary of the zoo, holding the animals of one zoo type.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <optional>
#include <string_view>

class EntityZooAviary : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::ZOO_AVIARY;

    void UpdateByEntity(const Entity& other) override;

    // Empty until a value is read or copied, which keeps "no type given" apart from type 0.
    std::optional<int> ZooType;
};

ENGINE_JSON_RECORD(EntityZooAviary);

template <>
struct MergeMembers<EntityZooAviary> {
    static constexpr std::string_view Name = "EntityZooAviary";
    // A field added to the class needs an entry here as well as in the JSON mapping and
    // UpdateByEntity.
    static constexpr auto Members = std::tuple_cat(MergeMembers<Entity>::Members,
        std::make_tuple(ParamDecorator("ZooType", &EntityZooAviary::ZooType, MergeType::REWRITE)));
};
