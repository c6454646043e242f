#pragma once
// An object of an estate's own catalogue: a floor, a wall, furniture, a
// character, a region point or a bubble, with its skin levels by level id.
// An object may stand in for an object of another map (its bound object).

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityEstateLevel.h"

#include "engine/json/OrderedMap.h"

#include <climits>
#include <memory>
#include <string>
#include <string_view>

class UserMapObject;

class EntityEstate : public Entity {
public:
    using EstateLevels = engine::json::OrderedMap<int, std::shared_ptr<EntityEstateLevel>>;

    static constexpr std::string_view TYPE_WALL = "wall";
    static constexpr std::string_view TYPE_FLOOR = "floor";
    static constexpr std::string_view TYPE_INTERACTION = "interaction";
    static constexpr std::string_view TYPE_REGION_POINT = "region_point";
    static constexpr std::string_view TYPE_ESTATE = "estate";
    static constexpr std::string_view TYPE_BUBBLE = "bubble";
    static constexpr std::string_view TYPE_NPC = "npc";

    // A level 1 when there are none, every level's id and owner, and the smallest id.
    void OnDeserialized() override;

    bool HasBindObject() const { return !BindObjectId.empty(); }
    // That object of the shown map's owner's map of that area; none when it is not there or the owner is unknown.
    std::shared_ptr<UserMapObject> GetBindObject() const;
    // None for an id the table lacks.
    std::shared_ptr<EntityEstateLevel> GetEstateLevel(int levelId) const;

    // Replace the base entity's levels.
    EstateLevels Levels;
    // "area:object", or empty.
    std::string BindObjectId;
    int MinEntityLevel = INT_MAX;
};
