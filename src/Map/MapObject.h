#pragma once
// The scene view of one model object on a map: a building, field, decoration,
// road or character. It shows the model's art (or a labelled block while there
// is none), follows the model's updates, bounces when tapped and hands clicks
// to its components in priority order. The factory names the scene class it
// stands for; kinds without behaviour of their own are plain map objects.

#include "IsoEngine/IsoObject.h"
#include "Map/Components/MapComponentList.h"
#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapPlaceholders.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ContentPanel;
class Entity;
class MapBase;
class UiPanelBase;
class UserMapObject;
struct ItemCount;

namespace engine {
class PolygonCollider2D;
class ShapeRenderer;
class Template;
} // namespace engine

class MapObject : public IsoObject {
public:
    static constexpr float SoundRepairProbability = 0.05f;
    static constexpr int NEW_SKIN_FRAMES = 2;
    static constexpr float NEW_SKIN_FLIGHT_SECONDS = 0.5f;

    MapObject();
    ~MapObject() override;

    std::shared_ptr<::UserMapObject> UserMapObject;
    // The scene class the factory chose for the model ("MapObjectProduction"…).
    std::string SceneClass = "MapObject";
    engine::Promise<void> LoadContentPromise;
    engine::Promise<void> ReloadContentPromise;
    bool IsEditing = false;
    // The named bubbles spawned over the object, and panels their owners list here.
    std::vector<engine::Handle<UiPanelBase>> UiPanels;
    // The panel showing an extra piece of content over the object.
    engine::Handle<::ContentPanel> ContentPanel;
    // While the build panel is open over the object.
    bool BuildPanelOpenned = false;

    MapBase* Container() const;
    int Id() const;
    int MapId() const;
    bool CanUseSkin() const;
    // False while an AllowUpdateContentComponent holds the content back.
    bool CanUpdateContent() const;
    // The art's own scale, or the uniform one its scale component keeps.
    engine::Vector3 BaseScale() const;
    const std::string& GetCurrentContentAssetName() const { return currentContentAssetName; }
    // "ID = {id}; Entity = {model id}; Pos = ({x}:{y})".
    std::string ToString() const;

    virtual bool IsBuilt() const { return true; }
    virtual bool IsFunctional() const { return false; }
    virtual engine::GameObject* OnReloadContent() { return nullptr; }
    virtual void SetupPanels();
    virtual void AfterInit() {}
    virtual bool Upgrade();
    virtual bool UpgradeForItem(const ItemCount& itemCount);
    virtual void SimulateClick();
    virtual void OnClick();
    // A tap on a bubble over the object acts as a tap on the object: nothing
    // in the map editor, else every window closes first.
    void ClickThroughBubble();
    virtual void OnRepair();
    virtual void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender);
    virtual void UpdateContent();
    // A skin the player has not seen yet: once its art is in, the camera flies
    // to the object and the tutorial hand points at it, and the skin counts as seen.
    void CheckSkinAsNew();
    virtual void CreateContent(const std::string& newClassName);
    virtual void OnBuildTimer();
    virtual void UpdateAfterContent();
    virtual void SetDefaultAnimation();
    virtual void OnSelect();
    virtual void UpdateState() {}
    virtual void OnFinishEdit() { IsEditing = false; }
    virtual void OnStartEdit() { IsEditing = true; }
    virtual void PlaySoundConstruction();
    virtual void PlaySoundOnClick();
    // Writes the name it shows in the language just switched to.
    virtual void OnChangeLocale();

    void SetContent(engine::GameObject* content) override;
    // Finishes construction for premium currency. The art changes only once the
    // model has taken the speed-up, so a refusal leaves the object as it was.
    bool SpeedUpBuild();
    // Shows the template in the content panel, taken from UiPanels the first
    // time; without a template the content panel goes.
    void SetPanelContent(const engine::Template* contentTemplate);
    // Plays "build" once when the art has it.
    void PlayBuildAnimation();
    // Into the owner's store when the entity is storable.
    void ToStore();
    // The number of the state "st_N" the level plays: the level's id less one,
    // else the nearest lower one the controller has; -1 for none.
    static int GetNeedAnimationState(int levelId, const std::function<bool(const std::string&)>& hasState);
    // The same search in this object's animation controller; -1 without one.
    int GetNeedAnimationState(int levelId) const;

    // The attached T when there is one; else a new T, listed in rank order and then created.
    template <class T>
    T& AddMapComponent()
    {
        if (T* existing = GetMapComponent<T>()) {
            return *existing;
        }
        T& added = _mapComponents.Insert(MapObjectAbstractComponent::CreateComponent<T>(*this));
        added.Create();
        return added;
    }
    // The first component, in rank order, that is a T or derives from it.
    template <class T>
    T* GetMapComponent() const
    {
        return _mapComponents.Get<T>();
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
    template <class T>
    void RemoveMapComponent()
    {
        if (T* component = GetMapComponent<T>()) {
            RemoveMapComponent(component);
        }
    }
    // Takes it out of the list, then destroys it; one not listed is left alone.
    void RemoveMapComponent(MapObjectAbstractComponent* component) { _mapComponents.Remove(component); }
    std::vector<MapObjectAbstractComponent*> GetAllMapComponents() const { return _mapComponents.All(); }
    // Asked by address, so a component that may have gone is never read.
    bool ListsMapComponent(const MapObjectAbstractComponent* component) const { return _mapComponents.Contains(component); }

protected:
    void OnDestroy() override;
    // Draws the placeholder again when the object's state changed what it shows.
    void RefreshPlaceholder();
    // The common loader under the object, shown while its own content loads; none without base prefabs.
    engine::GameObject* InstantiateMapObjectLoader();

private:
    // The tap bounce and sound, then each live component until one answers false.
    void WalkClick(bool (MapObjectAbstractComponent::*click)());
    void OnContentArrived(engine::GameObject* newContent, const std::string& path);
    void StartBuildTimer();
    void ShowPlaceholder();
    void ResolveContentPromises();
    void PlayRepairAnimation();

    MapComponentList<MapObjectAbstractComponent> _mapComponents;
    std::string currentContentAssetName;
    engine::Disposable buildObservableTimer;
    engine::Sequence selectTween;
    engine::Vector3 _baseScale{};
    engine::ShapeRenderer* _placeholder = nullptr;
    engine::PolygonCollider2D* _placeholderCollider = nullptr;
    // What the placeholder was last drawn from, its label aside: the same
    // again draws the same, so the once-a-second refresh of a field only
    // draws anew when its crop's stage changed.
    struct PlaceholderOutline {
        const ::Entity* Entity = nullptr;
        MapPlaceholders::Shape Form = MapPlaceholders::Shape::Box;
        engine::Color Body;
        IsoCell Size;
        engine::Vector2 CellSize;
        engine::Vector3 Scale;
        float Rotation = 0;

        bool operator==(const PlaceholderOutline&) const = default;
    };
    PlaceholderOutline _placeholderOutline;
};
