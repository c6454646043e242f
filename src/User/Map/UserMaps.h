#pragma once
// The root of one player's map model: the maps by area id, each made on first
// use from the catalogue's area, one expansion flag per catalogue expansion,
// the map sections of every answer ("maps", "expns", "suh") and the lookups of
// map objects across maps. Well-known buildings are cached weakly, so an
// object taken off its map is looked up again.

#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMap.h"

#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Entity;
class MapObject;
class UserMapObjectFishStorage;
class UserMapObjectShed;
class UserMapObjectSilo;
class UserMapObjectSpeedUpHouse;
class UserCollection;
struct ItemCount;
struct ServerSpeedUpEntityData;

class UserMaps {
public:
    static constexpr int TEST = 0;
    static constexpr int FARM = 1;
    static constexpr int ZOO = 999;
    // The area id that names every map in the lookups.
    static constexpr int ALL_AREAS = -1;

    using MapsSection = engine::json::OrderedMap<int, ServerUserMap>;
    using SpeedUpSection = engine::json::OrderedMap<int, ServerSpeedUpEntityData>;
    using ObjectPtr = UserMap::ObjectPtr;

    // The current player's maps also follow the catalogue's entity refreshes.
    explicit UserMaps(std::string ownerUid, bool isCurrent = false);
    ~UserMaps();
    UserMaps(const UserMaps&) = delete;
    UserMaps& operator=(const UserMaps&) = delete;

    // Null when the catalogue has no such area (or no catalogue is loaded).
    UserMap* operator[](int areaId);
    UserMap* Farm() { return (*this)[FARM]; }
    UserMap* Test() { return (*this)[TEST]; }
    UserMap* Zoo() { return (*this)[ZOO]; }
    const std::map<int, std::unique_ptr<UserMap>>& Maps() const { return _maps; }
    const std::map<int, std::unique_ptr<UserMapExpansion>>& Expansions() const { return _expansions; }

    // "maps": area id → map record; areas the catalogue lacks are skipped.
    void Update(const MapsSection* maps);
    // "expns": the expansions the player has opened; never closes one.
    void UpdateExpansions(const std::vector<int>* data);
    // "suh": by the house's entity id (not its object id), on the farm.
    void UpdateSpeedupEntities(const SpeedUpSection* data);
    // Destroys every map's components and forgets the maps.
    void Dispose();
    // Destroys and forgets one map; the next lookup makes it anew.
    void Remove(int areaId);

    int ExpansionsAvailable() const;
    // The catalogue's price of the next expansion of the current player; empty when it has none.
    std::vector<ItemCount> CurrentExpansionPrice() const;
    bool IsAreaAvailable(const Area& area) const;
    std::vector<const Area*> GetAllAvailableMaps() const;
    // Objects of this very catalogue record on the farm.
    int GetEntityCount(const Entity& entity);
    // Copies allowed at the owner's player level.
    int GetEntityMaxCount(const Entity& entity) const;

    std::shared_ptr<UserMapObjectSpeedUpHouse> Pump();
    std::shared_ptr<UserMapObjectSpeedUpHouse> Tresher();
    std::shared_ptr<UserMapObjectSpeedUpHouse> Vagon();
    ObjectPtr RailwayStation();
    ObjectPtr Airship();
    ObjectPtr Academy();
    // The mine and the quarry on the farm; none until built.
    ObjectPtr Mine();
    ObjectPtr Career();
    // The storages, on any map; none until built.
    std::shared_ptr<UserMapObjectSilo> Silo();
    std::shared_ptr<UserMapObjectShed> Shed();
    std::shared_ptr<UserMapObjectFishStorage> FishStorage();
    // The storage an upgrade ticket of that item model id upgrades; none for any other item.
    ObjectPtr GetStorageByUpgradeItem(const std::string& itemModelId);

    // Some zoo attraction on the zoo map has a finished production slot.
    bool canGetAnyZooAttractionReward();
    // The museum collection unlocks a zoo attraction that stands built (above level 1) in the zoo.
    bool isAttractionCollectionBuild(const UserCollection& collection);
    // Of the catalogue's attractions in order, the first whose build item the
    // player holds and whose zoo object is still a ruin (level 1): its object
    // on the current map, or none.
    MapObject* getCanBuildZooAttraction();

    ObjectPtr GetUserMapObject(const std::string& entityType) const;
    ObjectPtr GetMapObjectByEntityModelId(const std::string& modelId, int areaId) const;

    // The first object of class T, maps in order (only area `areaId` unless ALL_AREAS).
    template <class T, class Match>
    std::shared_ptr<T> FindMapObject(int areaId, Match match) const
    {
        for (const auto& [id, map] : _maps) {
            if (areaId != ALL_AREAS && id != areaId) {
                continue;
            }
            if (auto found = map->template FindMapObject<T>(match)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T, class Match>
    std::vector<std::shared_ptr<T>> FindAllMapObjects(int areaId, Match match) const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [id, map] : _maps) {
            if (areaId != ALL_AREAS && id != areaId) {
                continue;
            }
            auto more = map->template FindAllMapObjects<T>(match);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> GetUserMapObject(const Entity& entity) const
    {
        return FindMapObject<T>(ALL_AREAS, [&entity](const T& object) { return object.Entity.get() == &entity; });
    }
    template <class T>
    std::shared_ptr<T> GetUserMapObject(int entityId) const
    {
        return FindMapObject<T>(ALL_AREAS, [entityId](const T& object) { return EntityIdOf(object) == entityId; });
    }
    template <class T>
    std::shared_ptr<T> GetUserMapObjectByModelId(const std::string& modelId) const
    {
        return FindMapObject<T>(ALL_AREAS, [&modelId](const T& object) { return ModelIdOf(object) == modelId; });
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllMapObjects(const std::string& modelId, int areaId) const
    {
        return FindAllMapObjects<T>(areaId, [&modelId](const T& object) { return ModelIdOf(object) == modelId; });
    }
    // Per map, per entity of the list in order: an object named twice is listed twice.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllMapObjects(const std::vector<std::shared_ptr<Entity>>* entities, int areaId) const
    {
        std::vector<std::shared_ptr<T>> found;
        if (entities == nullptr) {
            return found;
        }
        for (const auto& [id, map] : _maps) {
            if (areaId != ALL_AREAS && id != areaId) {
                continue;
            }
            for (const auto& entity : *entities) {
                auto more = map->template GetAllMapObjectsByModelId<T>(ModelIdOfEntity(entity.get()));
                found.insert(found.end(), more.begin(), more.end());
            }
        }
        return found;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllMapObjectsByEntityTypeId(const std::string& entityType, int areaId) const
    {
        return FindAllMapObjects<T>(areaId, [&entityType](const T& object) { return TypeOf(object) == entityType; });
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllBuildingObjects(int areaId) const
    {
        return FindAllMapObjects<T>(areaId, [](const T& object) {
            return object.Entity != nullptr && object.IsUnderConstruction() && object.BuildTimeLeft() > 0;
        });
    }

private:
    static int EntityIdOf(const UserMapObject& object);
    static std::string ModelIdOf(const UserMapObject& object);
    static std::string ModelIdOfEntity(const Entity* entity);
    static std::string TypeOf(const UserMapObject& object);

    // The cached object while it is still on its map, else the lookup's result, cached.
    template <class T, class Lookup>
    std::shared_ptr<T> Cached(std::weak_ptr<T>& cache, Lookup lookup);
    std::shared_ptr<UserMapObjectSpeedUpHouse> FarmHouse(std::weak_ptr<UserMapObjectSpeedUpHouse>& cache, const char* modelId);
    ObjectPtr FarmObject(std::weak_ptr<UserMapObject>& cache, const char* modelId);
    void OnStaticEntitiesUpdated();
    void StopListening();

    std::string _ownerUid;
    bool _listening = false;
    std::map<int, std::unique_ptr<UserMap>> _maps;
    std::map<int, std::unique_ptr<UserMapExpansion>> _expansions;
    std::weak_ptr<UserMapObject> railwayStation;
    std::weak_ptr<UserMapObjectSpeedUpHouse> pump;
    std::weak_ptr<UserMapObjectSpeedUpHouse> tresher;
    std::weak_ptr<UserMapObjectSpeedUpHouse> vagon;
    std::weak_ptr<UserMapObject> airship;
    std::weak_ptr<UserMapObject> academy;
    std::weak_ptr<UserMapObject> mine;
    std::weak_ptr<UserMapObject> career;
    std::weak_ptr<UserMapObjectSilo> silo;
    std::weak_ptr<UserMapObjectShed> shed;
    std::weak_ptr<UserMapObjectFishStorage> fishStorage;
};
