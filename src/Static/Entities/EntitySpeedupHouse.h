#pragma once
// A house that speeds up the entities it serves, paid with its speed-up item.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <memory>
#include <string_view>

class EntitySpeedupHouse : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::SPEED_UP_HOUSE;

    // The item of SpeedupItemId; the crop ticket when the id is below 1.
    std::shared_ptr<Item> SpeedupItem() const;

    int SpeedupItemId = 0;
};

ENGINE_JSON_RECORD(EntitySpeedupHouse);

template <>
struct MergeMembers<EntitySpeedupHouse> {
    static constexpr std::string_view Name = "EntitySpeedupHouse";
    static constexpr auto Members = std::tuple_cat(MergeMembers<Entity>::Members,
        std::make_tuple(ParamDecorator("SpeedupItemId", &EntitySpeedupHouse::SpeedupItemId, MergeType::REWRITE)));
};
