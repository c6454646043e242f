#pragma once
// One map of a player on the model side: the catalogue area it belongs to, the
// player's objects on it by object id, its components, the decor rewards of its
// objects and the factory that turns server rows into objects. It applies the
// map record of an answer in a fixed order (rows, objects, decor), raises an
// update event for every object touched, then drops the removed ones, and it
// carries the editor's commands: build, build from the store, move, store.

#include "User/Map/Components/UserMapAbstractComponent.h"
#include "User/Map/Components/UserMapComponentList.h"
#include "User/Map/UserMapObject.h"
#include "User/Rewards/UserDecorRewards.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Area;
class Entity;
class ShopItemEntity;
class UserMapObjectFactory;
struct ServerUserMap;
struct ServerUserMapObject;

class UserMap {
public:
    using ObjectPtr = std::shared_ptr<UserMapObject>;
    using Objects = std::map<int, ObjectPtr>;
    using MapRow = UserMapObject::MapRow;
    using MapRows = std::vector<MapRow>;
    using ObjectRecords = engine::json::OrderedMap<int, ServerUserMapObject>;
    // Objects an answer touched, in order; an entry is null for a row that made nothing.
    using ChangedObjects = std::vector<ObjectPtr>;
    using Progress = std::function<void(float)>;

    // The map class that the area's type chooses.
    static std::unique_ptr<UserMap> Of(std::string ownerUid, std::shared_ptr<const ::Area> area);

    UserMap(std::string ownerUid, std::shared_ptr<const ::Area> area);
    virtual ~UserMap();
    UserMap(const UserMap&) = delete;
    UserMap& operator=(const UserMap&) = delete;

    const std::string& OwnerUid() const { return _ownerUid; }
    const ::Area& Area() const { return *_area; }
    // The owner is the player who runs the game.
    bool IsOwnerCurrent() const;
    UserMapObjectFactory& Factory();

    virtual void Update(const ServerUserMap* serverUserMap);
    ChangedObjects UpdateMapData(const MapRows* map);
    ChangedObjects UpdateObjectsData(const ObjectRecords* objectsData);
    void UpdateDecorData(const UserDecorRewards::Section* decorData);
    virtual void TryRemoveAllServerChangedObjects(const ChangedObjects& changedUserMapObjects);
    virtual engine::Promise<void> PreloadAllSounds(Progress onProgress);
    virtual engine::Promise<void> PreloadAllEntities(Progress onProgress);
    // Where a model's asset lies for this map: empty for no model name; the
    // location's island folder or the holiday variant when the assets hold them;
    // else "Entities/" and the name.
    virtual std::string GetAssetPath(const std::string& modelName) const;

    ObjectPtr operator[](int id) const { return GetMapObjectById(id); }
    void SetMapObject(int id, ObjectPtr userMapObject);
    const Objects& MapObjects() const { return _mapObjects; }

    // An id for an object about to be placed.
    int GenerateId(const Entity& entity) const;
    MapRows GetMapData() const;
    // Object id (decimal text) → the object's record as JSON text, for objects that write one.
    std::map<std::string, std::string> GetObjectsData() const;

    // A new object bought in the shop; the caller placed it and checked the price.
    void BuildMapObject(const ObjectPtr& userMapObject, const ShopItemEntity& shopItem);
    // A new object taken out of the current player's store.
    void BuildMapObjectFromStore(const ObjectPtr& userMapObject);
    // The caller already changed the cell or the rotation.
    void MoveMapObject(const UserMapObject& userMapObject) const;
    // Into the owner's store; nothing for an entity that is not storable.
    void ToStore(const UserMapObject& userMapObject);
    // Marks the object removed and takes it off the map, at once or when the delay resolves.
    void RemoveMapObject(UserMapObject& userMapObject, bool needTrigger, const UserMapObject::Delay& delay);
    // Empties the map without events or commands.
    void RemoveMapObjects() { _mapObjects.clear(); }

    ObjectPtr GetMapObjectById(int id) const;
    ObjectPtr GetMapObjectByEntityId(int entityId) const;
    int GetMapObjectCount(const Entity& entity) const;
    std::vector<ObjectPtr> GetAllMapObjects(const Entity& entity) const;
    std::vector<ObjectPtr> GetAllMapObjects(const std::string& entityType) const;
    // Some object's entity has a level with a removal energy.
    bool HasEnergyFlag() const;

    // The first object of class T that `match` accepts.
    template <class T, class Match>
    std::shared_ptr<T> FindMapObject(Match match) const
    {
        for (const auto& [id, object] : _mapObjects) {
            if (auto typed = std::dynamic_pointer_cast<T>(object); typed != nullptr && match(*typed)) {
                return typed;
            }
        }
        return nullptr;
    }
    // Every object of class T that `match` accepts.
    template <class T, class Match>
    std::vector<std::shared_ptr<T>> FindAllMapObjects(Match match) const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [id, object] : _mapObjects) {
            if (auto typed = std::dynamic_pointer_cast<T>(object); typed != nullptr && match(*typed)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> GetUserMapObjectByModelId(const std::string& modelId) const
    {
        return FindMapObject<T>([&modelId](const T& object) { return HasModelId(object, modelId); });
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllMapObjectsList() const
    {
        return FindAllMapObjects<T>([](const T&) { return true; });
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllMapObjectsByModelId(const std::string& modelId) const
    {
        return FindAllMapObjects<T>([&modelId](const T& object) { return HasModelId(object, modelId); });
    }
    // Under construction with build time left.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllBuildingObjects() const
    {
        return FindAllMapObjects<T>([](const T& object) {
            return object.Entity != nullptr && object.IsUnderConstruction() && object.BuildTimeLeft() > 0;
        });
    }
    // Under construction with no build time left: waiting for the player to finish them.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllBuildedObjects() const
    {
        return FindAllMapObjects<T>([](const T& object) {
            return object.Entity != nullptr && object.IsUnderConstruction() && object.BuildTimeLeft() < 1;
        });
    }

    template <class T>
    T& AddMapComponent()
    {
        return _components.template Add<T>(*this);
    }
    template <class T>
    void DestroyComponent()
    {
        _components.template Destroy<T>();
    }
    template <class T>
    T* GetUserMapComponent() const
    {
        return _components.template Get<T>();
    }
    template <class T>
    bool HasUserMapComponent() const
    {
        return _components.template Has<T>();
    }
    template <class T>
    bool HasUserMapComponent(T*& component) const
    {
        return _components.template Has<T>(component);
    }
    const auto& GetAllMapComponents() const { return _components.All(); }
    // The first component of class T of each object that has one.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        for (const auto& [id, object] : _mapObjects) {
            if (T* component = object->template GetUserMapComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }
    // Destroys every component in order and empties the list.
    void Destroy() { _components.DestroyAll(); }

    // The content catalogue of the map's location ("catalog_{id}.json"); none
    // while the map has no location data.
    std::optional<std::string> CatalogFile;
    // The rewards of the map's decorations, filled from the map record's "decor_reward".
    UserDecorRewards MapDecorRewards;

protected:
    virtual std::unique_ptr<UserMapObjectFactory> CreateUserMapObjectFactory();
    // The asset path of every object's entity model, in object order.
    std::vector<std::string> GetEntityAssetPaths() const;

private:
    static bool HasModelId(const UserMapObject& object, const std::string& modelId);
    // Gives the object a new id, stores it, starts its construction and raises the build events.
    void PlaceBuiltObject(const ObjectPtr& userMapObject);
    void TakeOut(UserMapObject& userMapObject, bool needTrigger);

    std::string _ownerUid;
    std::shared_ptr<const ::Area> _area;
    Objects _mapObjects;
    std::unique_ptr<UserMapObjectFactory> _factory;
    UserMapComponentList<UserMapAbstractComponent, UserMap> _components;
};
