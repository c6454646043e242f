#pragma once
// The scene side of the one loaded map: an iso world on the scene's "Map" node
// that shows one player map. It makes a scene object per model object through
// its factory, spread over frames, keeps them in step with the model's update
// events, owns the map's touch controllers and asset cache, and answers
// lookups of its scene objects. Map kinds derive from it.

#include "Core/AssetsManager/AssetManagerLocal.h"
#include "IsoEngine/IsoWorld.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapComponentList.h"
#include "Map/MapEvents.h"
#include "Map/MapKind.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditorController;
class Item;
class Entity;
class MapObject;
class MapObjectPersComponent;
class MapObjectFactory;
class UserMap;
class UserMapObject;
struct ItemCount;

class MapBase : public IsoWorld {
public:
    using Progress = std::function<void(float fraction)>;

    MapBase();
    ~MapBase() override;

    ::UserMap& UserMap() const { return *_userMap; }
    // The uid of the player whose map this shows; empty before it is given one.
    std::string OwnerUid() const;
    MapKind Kind() const { return _kind; }
    void SetUserMap(::UserMap& userMap, MapKind kind);

    std::unique_ptr<MapObjectFactory> Factory;
    std::unique_ptr<EditorController> Editor;
    engine::Handle<IsoBaseTouchController> DefTouchController;
    engine::Handle<MapObject> Player;
    ::AssetManagerLocal AssetManagerLocal;
    engine::Promise<void> InitPromise;
    Progress onProgressAction;
    engine::Promise<void> FinishedLoadingPromise;

    // The character component of Player; null without a player or one.
    MapObjectPersComponent* PlayerComponent() const;

    // The area id of the map.
    int Id() const;
    // The map belongs to the current player.
    bool IsHome() const;
    bool IsFarm() const;
    bool IsZoo() const;
    bool IsEstate() const;
    bool IsStory() const;

    virtual bool NeedSetDefMusicOnInit() const { return true; }
    virtual bool NeedSetDefAtmosphereOnInit() const { return true; }
    // 4 on tablets, 3 otherwise.
    virtual float DefaultZoom() const;
    virtual float MinZoom() const;
    virtual float MaxZoom() const { return 7.0f; }
    virtual bool IsEnabledForTutorController() const { return false; }
    virtual void CreateRenderer();
    virtual void CreateEditor();
    virtual void CreateTouchController();
    // Objects, player, music, atmosphere; resolved once they are all set. A
    // failure rejects it and InitPromise alike.
    virtual engine::Promise<void> Init(Progress onProgress);
    virtual void CreatePlayer() {}
    // The player's saved cell, when the map keeps one.
    virtual void SetPlayerPosition();
    // Quiets the effects and plays the music, respectively the atmosphere, of
    // the map's area (MapBase.Sound.cpp).
    virtual void SetDefaultMusic();
    virtual void SetDefaultAtmosphere();
    // Starts every character's idle scripts.
    virtual engine::Promise<void> InitAfter();
    virtual IsoCell StartPosition() const;
    virtual engine::Promise<void> GoToStartPosition();
    virtual void CreateFactory();
    virtual void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e);

    // The screen point (pixels, origin bottom left) over the middle of the cell,
    // through the map's camera; none without a camera.
    std::optional<engine::Vector2> ScreenPointOfCell(IsoCell cell) const;
    // The cell under the middle of the screen (integer halves of its size),
    // through the map's camera; (0, 0) without a camera.
    IsoCell ScreenCentreCell() const;

    // The default controller takes the input back; any other one goes.
    void SetDefaultTouchController();
    void LockAllChildren() { SetAllTouchAvailable(false); }
    void UnlockAllChildren() { SetAllTouchAvailable(true); }

    // --- The map's components, in rank order
    // The attached T when there is one; else a new T, created and then listed.
    template <class T>
    T& AddMapComponent()
    {
        if (T* existing = GetMapComponent<T>()) {
            return *existing;
        }
        return _components.Insert(MapAbstractComponent::CreateComponent<T>(*this));
    }
    // The first component, in rank order, that is a T or derives from it.
    template <class T>
    T* GetMapComponent() const
    {
        return _components.Get<T>();
    }
    template <class T>
    bool HasMapComponent() const
    {
        return GetMapComponent<T>() != nullptr;
    }
    template <class T>
    bool HasMapComponent(T*& component) const
    {
        component = GetMapComponent<T>();
        return component != nullptr;
    }
    // Takes the first T out of the list, then destroys it.
    template <class T>
    void DestroyComponent()
    {
        if (T* component = GetMapComponent<T>()) {
            _components.Remove(component);
        }
    }
    std::vector<MapAbstractComponent*> GetAllMapComponents() const { return _components.All(); }
    // Hands the tap to the live list until a component answers false.
    void DispatchTileUp(IsoCell cell) const;

    // The first T component of the first map object, in child order, that has
    // one. (Object only defers the look-up to where map objects are known.)
    template <class T, class Object = MapObject>
    T* GetComponentInChildren() const
    {
        for (Object* object : MapObjects()) {
            if (T* component = object->template GetMapComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }
    // Each map object's first T component that is not destroyed, in child order.
    template <class T, class Object = MapObject>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        for (Object* object : MapObjects()) {
            if (T* component = object->template GetMapComponent<T>(); component != nullptr && !component->IsDestroyed()) {
                found.push_back(component);
            }
        }
        return found;
    }

    // The first map object, in child order, that is a T.
    template <class T, class Object = MapObject>
    T* GetByType() const
    {
        for (Object* object : MapObjects()) {
            if (T* found = dynamic_cast<T*>(object)) {
                return found;
            }
        }
        return nullptr;
    }

    // --- Lookups over the live map objects, in child order (MapBase.Lookups.cpp)
    std::vector<MapObject*> MapObjects() const;
    // The objects of the map's model that stand on the cell; none without a tile matrix.
    std::vector<MapObject*> MapObjectsOn(IsoCell cell) const;
    MapObject* GetById(int id) const;
    // The map editor's touch controller is the one taking touches now.
    bool IsEditorTouchActive() const;
    MapObject* GetByUserMapObject(const ::UserMapObject& u) const;
    int GetMapObjectCount(const Entity& entity) const;
    MapObject* GetObjectByEntity(const Entity& entity) const;
    std::vector<MapObject*> GetAllByEntity(const Entity& entity) const;
    MapObject* GetObjectByEntitySorted(const Entity& entity, const std::function<int(const MapObject&)>& orderedSelector) const;
    MapObject* GetObjectByEntityId(int id) const;
    std::vector<MapObject*> GetAllByEntityId(int id) const;
    MapObject* GetObjectByEntityType(const std::string& type) const;
    std::vector<MapObject*> GetAllByEntityType(const std::string& type) const;
    std::vector<MapObject*> GetAllByEntityTypeInverse(const std::vector<std::string>& types) const;
    MapObject* GetObjectByEntityModelId(const std::string& modelId) const;
    std::vector<MapObject*> GetAllByEntityModelId(const std::string& modelId) const;
    // The first preset removable the player can pay to remove now; on the own
    // farm shown now, none standing in a locked expansion.
    MapObject* GetObjectRemovable() const;
    // The first object whose level drops the item: on the own farm shown now
    // only, and outside its locked expansions.
    MapObject* GetObjectByRemovableDropItem(const Item& item) const;
    MapObject* GetObjectByRemovableDropItem(const ItemCount& itemCount) const;
    // The same on any map, locked expansions included.
    MapObject* GetObjectByRemovableDropItemWithExpansions(const Item& item) const;
    static MapObject* GetNearest(IsoCell cell, MapObject* o1, MapObject* o2);
    // The heap the objects made when the map loaded hold, as it grew while they were made.
    std::size_t MemoryFootprint() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ReleaseTouchController() override;
    // Adds the scene object of a model object as a child; null when the factory makes none.
    MapObject* CreateMapObject(const std::shared_ptr<::UserMapObject>& userMapObject, bool render);
    // A player at (0, 0) has no saved cell: it starts at the location's start.
    void MoveFromOriginToStart(MapObject& player) const;

private:
    struct CreationLoop;


    engine::Promise<void> CreateObjects2AndPreloadEntity();
    engine::Promise<void> CreateObjectsAndPreloadEntity();
    // Creates the objects over frames, reporting each one's share.
    engine::Promise<void> CreateObjects(std::function<void(float)> report);
    void RunCreationSlice(const std::shared_ptr<CreationLoop>& loop);
    void ReportProgress(float fraction) const;
    void SetAllTouchAvailable(bool available);
    void MakeGroundPlaceholder();
    std::vector<MapObject*> Matching(const std::function<bool(const MapObject&)>& test) const;
    MapObject* FirstMatching(const std::function<bool(const MapObject&)>& test) const;

    MapComponentList<MapAbstractComponent> _components;
    ::UserMap* _userMap = nullptr;
    MapKind _kind = MapKind::DefMap;
    std::ptrdiff_t _heapKept = 0;
    bool _listening = false;
};
