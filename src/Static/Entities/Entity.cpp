/*
 * Answers questions about one catalogue record: its footprint, model path, levels, copies allowed
 * to a player, shop price and contracts. The fix-up after reading and the one after merging both
 * end in FixLevels, which gives the level lookups the ids they compare. Footprint and minimum
 * player level are worked out on first use and kept in mutable fields until they are reset.
 * Lookups of other entities, tiles, offers and contracts go through Game and yield null, a default
 * or nothing while its data is absent. Fakes and the builder make entities without the catalogue.
 */
#include "Static/Entities/Entity.h"

#include "engine/json/RecordCodec.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityType.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "User/DynamicStatic.h"
#include "User/Map/UserMap.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <utility>

namespace {

std::shared_ptr<Entity> CatalogueEntity(int id)
{
    // Entities may be asked before the static data is loaded; callers then get null, so they have
    // to check the result.
    if (!Game::Static || !Game::Static->Entities) {
        return nullptr;
    }
    return Game::Static->Entities->Get(id);
}

TileBaseType TileById(int id)
{
    auto* prefabs = Game::BasePrefabs.Get();
    return prefabs != nullptr ? prefabs->GetTileById(id) : TileBaseType::Unknown;
}

} // namespace

std::vector<TileBaseType> Entity::GetAvailableTiles() const
{
    // Only a missing list means ground. A list that is present but empty gives no tiles at all,
    // and the order and repeats of the ids are kept.
    if (!availableTiles) {
        return {TileBaseType::Ground};
    }
    std::vector<TileBaseType> tiles;
    tiles.reserve(availableTiles->size());
    for (int id : *availableTiles) {
        tiles.push_back(TileById(id));
    }
    return tiles;
}

// The caches are worked out again: a newer file merged in may change the
// footprint or the table of levels.
void Entity::StaticInitialization()
{
    // {0, 0} and -1 are the marks by which Size() and MinPlayerLevel() know that nothing is cached
    // yet.
    _size = {};
    _minPlayerLevel = -1;
    FixLevels();
}

void Entity::OnDeserialized()
{
    FixLevels();
}

void Entity::FixLevels()
{
    // Only an absent map gets the default level 1; a map that is present but empty stays empty,
    // and GetLevelById(1) then returns null.
    if (!Levels) {
        Levels.emplace();
        Levels->insert_or_assign(1, std::make_shared<EntityLevel>());
    }
    // Empty until a shared_ptr owns the entity, so this must run after construction, never from a
    // constructor. The entity owns its levels, hence the weak pointer back: a strong one would
    // keep both alive for good.
    auto self = weak_from_this();
    for (auto& [id, level] : *Levels) {
        if (level) {
            // The map key decides the id. GetLevelById compares this field, not the key, so the
            // two have to agree.
            level->Id = id;
            level->SetEntity(self);
        }
    }
}

std::string Entity::Name() const
{
    return Utils::Localize(NameLocale());
}

std::string Entity::Description() const
{
    auto key = DescriptionLocKey();
    // The check keeps a missing text from reaching Localize; Name() has no such fallback.
    return Utils::HasLocalize(key) ? Utils::Localize(key) : std::string();
}

std::string Entity::ContentAssetName() const
{
    auto modelName = ModelName();
    // The shown map may replace the asset of a model; an empty path means it does not, and the
    // general folder is used.
    if (auto* map = Game::Map()) {
        auto path = map->UserMap().GetAssetPath(modelName);
        if (!path.empty()) {
            return path;
        }
    }
    return "Entities/" + modelName;
}

void Entity::UpdateByEntity(const Entity& other)
{
    Id = other.Id;
    ModelId = other.ModelId;
    Type = other.Type;
    // The virtual accessors let a kind that overrides its size supply and take it in its own way.
    SetSizeX(other.SizeX());
    SetSizeY(other.SizeY());
    // Without this, Size() would go on returning a footprint cached before the copy.
    _size = {SizeX(), SizeY()};
    Rotatable = other.Rotatable;
    Movable = other.Movable;
    isDecorReward = other.isDecorReward;
    ObjectIds = other.ObjectIds;
    IncPrice = other.IncPrice;
    Storable = other.Storable;
    Levels = other.Levels;
    CountOnLevel = other.CountOnLevel;
    availableTiles = other.availableTiles;
    LocationId = other.LocationId;
    ClassName = other.ClassName;
    Change2 = other.Change2;
    ZooBuildItem = other.ZooBuildItem;
    AdvertId = other.AdvertId;
    _parentEntity = other._parentEntity;
    EntityPrices = other.EntityPrices;
    Animal = other.Animal;
}

bool Entity::IsTree() const
{
    return Type == EntityType::FRUIT_TREE;
}

bool Entity::IsBush() const
{
    return Type == EntityType::BUSH;
}

Entity::Vector2Int Entity::Size() const
{
    // {0, 0} is read afresh on every call, but {2, 0} already counts as cached, and later SetSizeX
    // or SetSizeY calls no longer show here.
    if (_size.x == 0 && _size.y == 0) {
        _size = {SizeX(), SizeY()};
    }
    return _size;
}

std::string Entity::ModelName() const
{
    if (!ClassName.empty()) {
        return ClassName;
    }
    return ModelId.empty() ? std::string() : "object_" + ModelId;
}

std::shared_ptr<Entity> Entity::GetParentEntity() const
{
    return _parentEntity == 0 ? nullptr : CatalogueEntity(_parentEntity);
}

// The table's keys are expected in ascending order; the walk trusts that order.
int Entity::GetCountByUserLevel(int userLevel) const
{
    if (!CountOnLevel) {
        return MAX_COUNT;
    }
    int count = 0;
    // With the table {1: 2, 5: 4, 10: 6}, player level 7 takes 2, then 4, and stops at 10, so the
    // answer is 4. Level 0 stops at once and gives 0.
    for (const auto& [level, levelCount] : *CountOnLevel) {
        if (level > userLevel) {
            break;
        }
        count = levelCount;
    }
    return count;
}

int Entity::GetNewCountUserLevel(int userLevel) const
{
    if (!CountOnLevel) {
        return MAX_COUNT;
    }
    // With keys 1, 5 and 10, player level 7 gives 10, while level 10 finds nothing higher and
    // gives 0.
    for (const auto& [level, levelCount] : *CountOnLevel) {
        if (level > userLevel) {
            return level;
        }
    }
    return 0;
}

int Entity::MinPlayerLevel() const
{
    if (_minPlayerLevel == -1) {
        if (!CountOnLevel || CountOnLevel->empty()) {
            _minPlayerLevel = 1;
        } else {
            // Compares the keys instead of taking the first entry, so this result does not depend
            // on the order of the table.
            auto lowest = std::min_element(CountOnLevel->begin(), CountOnLevel->end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
            _minPlayerLevel = lowest->first;
        }
    }
    return _minPlayerLevel;
}

bool Entity::IsPresetRemovable() const
{
    auto first = GetLevelById(1);
    return first && first->RemoveItems.has_value();
}

std::optional<ItemCount> Entity::GetPriceFromShop() const
{
    const auto* shop = Game::User ? Game::User->Shop.get() : nullptr;
    const auto offer = shop ? shop->GetFirstEntityItem(*this) : nullptr;
    // Each step passes on the absence of the one before: no user, no shop, no offer or no price
    // all end in an empty result.
    const auto price = offer ? offer->Price() : std::nullopt;
    return price ? std::optional<ItemCount>(ItemCount(price->ItemId, price->GetCount())) : std::nullopt;
}

std::shared_ptr<EntityLevel> Entity::GetLevelWithSlots() const
{
    if (!Levels) {
        return nullptr;
    }
    // The first match in map order wins, even if a later level has more slots.
    for (const auto& [id, level] : *Levels) {
        if (level && level->MaxSlots > 0) {
            return level;
        }
    }
    return nullptr;
}

std::shared_ptr<EntityLevel> Entity::GetLastLevel() const
{
    // Starts at 1 and takes the highest id, wherever it stands in the map. Null levels are
    // skipped; if none is left, the lookup of level 1 returns null.
    int last = 1;
    if (Levels) {
        for (const auto& [id, level] : *Levels) {
            if (level) {
                last = std::max(last, level->Id);
            }
        }
    }
    return GetLevelById(last);
}

std::shared_ptr<EntityLevel> Entity::GetLevelById(int id) const
{
    if (!Levels) {
        return nullptr;
    }
    for (const auto& [key, level] : *Levels) {
        if (level && level->Id == id) {
            return level;
        }
    }
    return nullptr;
}

std::shared_ptr<Entity> Entity::GetEntityForPutToStorage() const
{
    if (Change2) {
        if (auto change = CatalogueEntity(*Change2)) {
            return change;
        }
    }
    // Also reached when the catalogue does not know the "change2" id. shared_from_this throws
    // std::bad_weak_ptr unless a shared_ptr owns this entity; the cast is needed because the
    // method is const but hands out a mutable entity.
    return std::const_pointer_cast<Entity>(shared_from_this());
}

std::vector<std::shared_ptr<Contract>> Entity::GetContracts() const
{
    std::vector<std::shared_ptr<Contract>> contracts;
    if (Game::Static && Game::Static->Contracts) {
        // Walks the whole contract table on each call. Buildings are matched by id, not by
        // pointer, so another Entity object with the same id gets the same contracts.
        for (const auto& [id, contract] : *Game::Static->Contracts->All) {
            auto building = contract->ProductionEntity();
            if (building && building->Id == Id) {
                contracts.push_back(contract);
            }
        }
    }
    for (auto& contract : GetDynamicContractsAsDynamic()) {
        contracts.push_back(std::move(contract));
    }
    return contracts;
}

std::vector<std::shared_ptr<Contract>> Entity::GetDynamicContracts() const
{
    auto dynamic = GetDynamicContractsAsDynamic();
    return {dynamic.begin(), dynamic.end()};
}

std::vector<std::shared_ptr<DynamicContract>> Entity::GetDynamicContractsAsDynamic() const
{
    std::vector<std::shared_ptr<DynamicContract>> contracts;
    if (Game::User == nullptr || Game::User->DynamicStatic == nullptr) {
        return contracts;
    }
    for (const auto& [id, contract] : Game::User->DynamicStatic->GetDynamicContracts()) {
        if (contract->EntityId == Id) {
            contracts.push_back(contract);
        }
    }
    return contracts;
}

std::shared_ptr<Entity> Entity::NewFake()
{
    auto entity = std::make_shared<Entity>();
    // Has to follow make_shared, because the levels receive a weak pointer to their owner.
    entity->FixLevels();
    return entity;
}

std::shared_ptr<Entity> Entity::GetFake()
{
    static const std::shared_ptr<Entity> fakeEntity = NewFake();
    // Callers resize the shared fake; each call hands it out with its fresh footprint.
    fakeEntity->_sizeX = 0;
    fakeEntity->_sizeY = 0;
    // Size() returns this cached {1, 1}, although SizeX() and SizeY() read 0 at this point.
    fakeEntity->_size = {1, 1};
    return fakeEntity;
}

std::shared_ptr<Entity> Entity::GetFake(const std::string& modelId)
{
    // A new entity on each call, unlike the shared one above, so callers may change it freely.
    auto entity = NewFake();
    entity->ModelId = modelId;
    return entity;
}

std::shared_ptr<Entity> Entity::GetFake(const std::string& modelId, const std::string& className)
{
    auto entity = GetFake(modelId);
    // ModelName() prefers the class name, so the model id no longer shapes the asset path.
    entity->ClassName = className;
    return entity;
}

std::shared_ptr<Entity> Entity::OfFriendPetFeed()
{
    // Bypasses NewFake, so there is no level map and the level lookups return null.
    auto entity = std::make_shared<Entity>();
    entity->ModelId = "FriendPetFeed";
    return entity;
}

// Build() hands out this same entity, not a copy: setters called after it still change what the
// caller holds.
Entity::EntityBuilder::EntityBuilder() : _entity(NewFake()) {}

Entity::EntityBuilder& Entity::EntityBuilder::SetSize(Vector2Int size)
{
    _entity->SetSizeX(size.x);
    _entity->SetSizeY(size.y);
    return *this;
}

Entity::EntityBuilder& Entity::EntityBuilder::SetSizeX(int sizeX)
{
    _entity->SetSizeX(sizeX);
    return *this;
}

Entity::EntityBuilder& Entity::EntityBuilder::SetSizeY(int sizeY)
{
    _entity->SetSizeY(sizeY);
    return *this;
}

Entity::EntityBuilder& Entity::EntityBuilder::SetModelId(const std::string& modelId)
{
    _entity->ModelId = modelId;
    return *this;
}

Entity::EntityBuilder& Entity::EntityBuilder::SetClassName(const std::string& className)
{
    _entity->ClassName = className;
    return *this;
}

Entity::EntityBuilder& Entity::EntityBuilder::SetAvailableTiles(const std::vector<int>& tiles)
{
    _entity->availableTiles = tiles;
    return *this;
}

template struct engine::json::RecordCodec<Entity>;
