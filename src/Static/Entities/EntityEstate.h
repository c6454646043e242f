#pragma once
// An object of an estate's own catalogue: a floor, a wall, furniture, a
// character, a region point or a bubble, with its skin levels by level id.
// An object may stand in for an object of another map (its bound object).

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Entities/EstateAnim.h"

#include "engine/json/OrderedMap.h"

#include <climits>
#include <memory>
#include <string>
#include <string_view>

class UserMapObject;

class EntityEstate : public Entity {
public:
    using EstateLevels = engine::json::OrderedMap<int, std::shared_ptr<EntityEstateLevel>>;

    static constexpr std::string_view TYPE = "pet";
    static constexpr std::string_view TYPE_WALL = "wall";
    static constexpr std::string_view TYPE_FLOOR = "floor";
    static constexpr std::string_view TYPE_INTERACTION = "interaction";
    static constexpr std::string_view TYPE_REGION_POINT = "region_point";
    static constexpr std::string_view TYPE_ESTATE = "estate";
    static constexpr std::string_view TYPE_BUBBLE = "bubble";
    static constexpr std::string_view TYPE_NPC = "npc";
    static constexpr std::string_view TYPE_ORDER_BOARD = "order_board";
    static constexpr std::string_view ENTITY_MODEL_ESTATE_HELICOPTER = "estate_helicopter";

    // "es_entity_" + id, localised.
    std::string Name() const override;

    // A level 1 when there are none, every level's id and owner, and the smallest id.
    void OnDeserialized() override;

    bool HasBindObject() const { return !BindObjectId.empty(); }
    // That object of the shown map's owner's map of that area; none when it is not there or the owner is unknown.
    std::shared_ptr<UserMapObject> GetBindObject() const;
    // None for an id the table lacks.
    std::shared_ptr<EntityEstateLevel> GetEstateLevel(int levelId) const;

    EstateAnim HideAnimation{std::string(EstateAnim::ANIM_TYPE_NONE)};
    EstateAnim ShowAnimation{std::string(EstateAnim::ANIM_TYPE_UP_DOWN)};
    EstateAnim ClickAnimation{std::string(EstateAnim::ANIM_TYPE_BUBBLE)};
    // Replace the base entity's levels.
    EstateLevels Levels;
    // The clothes pack an estate character wears.
    std::string ClothePack;
    // "area:object", or empty.
    std::string BindObjectId;
    // No content of its own: the map shows a placeholder clip.
    bool NoContent = false;
    int MinEntityLevel = INT_MAX;
    // The extra sprite atlas of the first level with the special effect; empty without one.
    std::string ExtraAtlas;
};

ENGINE_JSON_RECORD(EntityEstate);
