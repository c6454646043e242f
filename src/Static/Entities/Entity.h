#pragma once
// Something that can stand on a map: a building, field, animal house, tree,
// storage, decoration, road, border or island, with its footprint, placement
// rules, levels, copies allowed per player level and shop prices. The kinds
// of "entity.json" derive from it; production kinds from EntityProduction.

#include "Core/TileBaseType.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityLevelsConverter.h"
#include "Static/Entities/EntityPrices.h"
#include "Static/StaticCollectionItemCode.h"
#include "Utils/BoolConverter.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class Contract;
class DynamicContract;
class Item;
class EntityAchieve;
class EntityBorder;
class EntityHoneyFlower;
class EntityIsland;
class EntityMushroomGlade;
class EntityPeanutBush;
class EntityPreset;
class EntityProduction;
class EntityRoad;
class EntityShed;
class EntitySilo;
class EntitySpeedupHouse;
class EntityTruffelGlade;
class EntityWishDecor;
class EntityZooAviary;

class Entity : public StaticCollectionItemCode, public std::enable_shared_from_this<Entity> {
public:
    using LevelMap = EntityLevelsConverter::LevelMap;

    struct Vector2Int {
        int x = 0;
        int y = 0;
        bool operator==(const Vector2Int&) const = default;
    };

    class EntityBuilder;

    // A copy count that means no limit.
    static constexpr int MAX_COUNT = 999;

    virtual ~Entity() = default;

    virtual int SizeX() const { return _sizeX; }
    virtual void SetSizeX(int value) { _sizeX = value; }
    virtual int SizeY() const { return _sizeY; }
    virtual void SetSizeY(int value) { _sizeY = value; }
    // The map lets the player place several copies one after another.
    virtual bool RepeatPlace() const { return false; }
    // Ground alone without "tiles"; otherwise each id through the scene's tile table.
    virtual std::vector<TileBaseType> GetAvailableTiles() const;
    // Run on every entity once the catalogue is merged; also forgets the cached size and minimum level.
    virtual void StaticInitialization();
    virtual std::string Name() const;
    // Empty while the localisation lacks the description key.
    virtual std::string Description() const;
    // The shown map's asset path for the model, else "Entities/" and the model name.
    virtual std::string ContentAssetName() const;
    // Copies the catalogue values of another entity (not SpeedUpHouse and the caches).
    virtual void UpdateByEntity(const Entity& other);
    // The after-read fix-up of the levels.
    virtual void OnDeserialized();

    bool IsRepresentInMatrix() const { return true; }
    bool IsTree() const;
    bool IsBush() const;
    bool IsFruitTree() const { return IsTree() || IsBush(); }
    bool IsDecorReward() const { return isDecorReward > 0; }
    bool isZooAttraction() const { return ZooBuildItem != nullptr; }
    bool IsAcademyBuilding() const { return EntityBuildItem != nullptr; }
    bool HasParentEntity() const { return _parentEntity != 0; }

    // Kept from its first use unless both parts are 0.
    Vector2Int Size() const;
    std::string NameLocale() const { return "entity_" + std::to_string(Id); }
    std::string DescriptionLocKey() const { return "entity_desc_" + std::to_string(Id); }
    // ClassName, else "object_" and the model id; empty without either.
    std::string ModelName() const;
    std::shared_ptr<Entity> GetParentEntity() const;

    // Copies allowed at a player level: 999 without a table, 0 below its first level.
    int GetCountByUserLevel(int userLevel) const;
    // The next player level that changes the count: 999 without a table, 0 when none is left.
    int GetNewCountUserLevel(int userLevel) const;
    // The lowest level of the table, 1 without one; kept from its first use.
    int MinPlayerLevel() const;
    bool IsPresetRemovable() const;
    // The price of the player's first shop offer of the entity, as the shop
    // works it out; none without an offer or a price.
    std::optional<ItemCount> GetPriceFromShop() const;

    std::shared_ptr<EntityLevel> GetLevelWithSlots() const;
    std::shared_ptr<EntityLevel> GetLastLevel() const;
    std::shared_ptr<EntityLevel> GetLevelById(int id) const;
    // What goes into the storage in place of this entity: the "change2" entity, else this one.
    std::shared_ptr<Entity> GetEntityForPutToStorage() const;
    // The catalogue's contracts whose building is this entity (by id), in catalogue
    // order, then the current player's dynamic contracts of this entity.
    std::vector<std::shared_ptr<Contract>> GetContracts() const;
    std::vector<std::shared_ptr<Contract>> GetDynamicContracts() const;
    std::vector<std::shared_ptr<DynamicContract>> GetDynamicContractsAsDynamic() const;

    // One fake entity shared by every caller, its size reset to (1, 1) on each call.
    static std::shared_ptr<Entity> GetFake();
    static std::shared_ptr<Entity> GetFake(const std::string& modelId);
    static std::shared_ptr<Entity> GetFake(const std::string& modelId, const std::string& className);
    static std::shared_ptr<Entity> OfFriendPetFeed();

    std::string Type;
    bool Rotatable = false;
    bool Movable = false;
    int isDecorReward = 0;
    // "area:object" ids reserved for this entity's objects, given out first.
    std::vector<std::string> ObjectIds;
    int IncPrice = 0;
    bool Storable = false;
    // Always present after reading; none only for entities made without levels.
    std::optional<LevelMap> Levels;
    // Player level to copies allowed from that level on.
    std::optional<engine::json::OrderedMap<int, int>> CountOnLevel;
    std::optional<std::vector<int>> availableTiles;
    // The area a change-location object leads to.
    int LocationId = 0;
    std::string ClassName;
    std::optional<int> Change2;
    // The item that builds this zoo attraction.
    std::shared_ptr<Item> ZooBuildItem;
    int AdvertId = -1;
    int SpeedUpHouse = 0;
    std::optional<::EntityPrices> EntityPrices;
    std::string Animal;
    // The "entityitem" that builds this entity (academy buildings).
    std::shared_ptr<Item> EntityBuildItem;

protected:
    // A level map holding level 1 when there is none, then every level's id and back reference.
    void FixLevels();

private:
    friend struct engine::json::Mapping<Entity>;
    friend struct MergeMembers<Entity>;

    static std::shared_ptr<Entity> NewFake();

    int _sizeX = 0;
    int _sizeY = 0;
    int _parentEntity = 0;
    mutable Vector2Int _size;
    mutable int _minPlayerLevel = -1;
};

class Entity::EntityBuilder {
public:
    EntityBuilder();

    EntityBuilder& SetSize(Vector2Int size);
    EntityBuilder& SetSizeX(int sizeX);
    EntityBuilder& SetSizeY(int sizeY);
    EntityBuilder& SetModelId(const std::string& modelId);
    EntityBuilder& SetClassName(const std::string& className);
    EntityBuilder& SetAvailableTiles(const std::vector<int>& tiles);
    std::shared_ptr<Entity> Build() const { return _entity; }

private:
    std::shared_ptr<Entity> _entity;
};

template <>
struct engine::json::Mapping<Entity> {
    using T = Entity;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(
            Field("type", &T::Type),
            Field("wx", &T::_sizeX),
            Field("wy", &T::_sizeY),
            Field("rotate", &T::Rotatable).With(BoolConverter{}),
            Field("move", &T::Movable).With(BoolConverter{}),
            Field("reward", &T::isDecorReward),
            Field("object_ids", &T::ObjectIds),
            Field("incprice", &T::IncPrice),
            Field("store", &T::Storable).With(BoolConverter{}),
            Field("lvls", &T::Levels).With(EntityLevelsConverter{}),
            Field("ulevel", &T::CountOnLevel),
            Field("tiles", &T::availableTiles),
            Field("loc", &T::LocationId),
            Field("class_name", &T::ClassName),
            Field("change2", &T::Change2),
            Field("advert_id", &T::AdvertId),
            Field("parent_entity", &T::_parentEntity),
            Field("speedup", &T::SpeedUpHouse),
            Field("price", &T::EntityPrices),
            Field("animal", &T::Animal)));
};
ENGINE_JSON_RECORD(Entity);

template <>
struct MergeMembers<Entity> {
    using T = Entity;
    static constexpr std::string_view Name = "Entity";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(
            ParamDecorator("Type", &T::Type, MergeType::REWRITE),
            ParamDecorator("SizeX", &T::SizeX, &T::SetSizeX, MergeType::REWRITE),
            ParamDecorator("SizeY", &T::SizeY, &T::SetSizeY, MergeType::REWRITE),
            ParamDecorator("Rotatable", &T::Rotatable, MergeType::REWRITE),
            ParamDecorator("Movable", &T::Movable, MergeType::REWRITE),
            ParamDecorator("isDecorReward", &T::isDecorReward, MergeType::REWRITE),
            ParamDecorator("ObjectIds", &T::ObjectIds, MergeType::REWRITE),
            ParamDecorator("IncPrice", &T::IncPrice, MergeType::REWRITE),
            ParamDecorator("Storable", &T::Storable, MergeType::REWRITE),
            ParamDecorator("Levels", &T::Levels, MergeType::REWRITE),
            ParamDecorator("CountOnLevel", &T::CountOnLevel, MergeType::REWRITE),
            ParamDecorator("availableTiles", &T::availableTiles, MergeType::REWRITE),
            ParamDecorator("LocationId", &T::LocationId, MergeType::REWRITE),
            ParamDecorator("ClassName", &T::ClassName, MergeType::REWRITE),
            ParamDecorator("Change2", &T::Change2, MergeType::REWRITE),
            ParamDecorator("ZooBuildItem", &T::ZooBuildItem, MergeType::REWRITE),
            ParamDecorator("AdvertId", &T::AdvertId, MergeType::REWRITE),
            ParamDecorator("_parentEntity", &T::_parentEntity, MergeType::REWRITE),
            ParamDecorator("SpeedUpHouse", &T::SpeedUpHouse, MergeType::REWRITE),
            ParamDecorator("EntityPrices", &T::EntityPrices, MergeType::REWRITE),
            ParamDecorator("Animal", &T::Animal, MergeType::REWRITE)));
    using Subclasses = std::tuple<EntityAchieve, EntityPreset, EntitySilo, EntityShed, EntityProduction,
        EntitySpeedupHouse, EntityIsland, EntityBorder, EntityHoneyFlower, EntityMushroomGlade, EntityPeanutBush,
        EntityWishDecor, EntityRoad, EntityZooAviary, EntityTruffelGlade>;
};
