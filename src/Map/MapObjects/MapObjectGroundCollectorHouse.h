#pragma once
// A collector house whose animals walk (dogs, hedgehogs, squirrels): keeps as
// many animals on the map as the farm's owner has, hands each one at home a
// free active target while the house has room, places them on the places of
// its art, and shows a repair bubble while the house has no slot yet.

#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectAnimalCollectorHouse.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

class GroundCollectorAnimal;
class MapBase;
class MapObjectAnimalCollectorTarget;

namespace engine {
class GameObject;
}

class MapObjectGroundCollectorHouse : public MapObjectAnimalCollectorHouse {
public:
    static constexpr float RefreshInterval = 2.0f;
    static constexpr float InfoWindowDelay = 1.0f;
    static constexpr const char* ICON_CAN_UPGRADE = "img/panels/galka_big";
    static constexpr const char* ICON_NEED_ITEMS = "img/icons/hammer";

    // In index order: the animal at position i has index i + 1.
    std::vector<engine::Handle<GroundCollectorAnimal>> animals;
    // None until the first refresh.
    std::optional<std::vector<engine::Handle<MapObjectAnimalCollectorTarget>>> targets;
    MapObjectPanels::Panel alarmPanel;
    bool alarmPanelIsCreating = false;
    // The icon the repair bubble shows, empty without a bubble.
    std::string alarmIconPath;
    // The animals' places in the house's art, in the order of the art.
    std::vector<engine::Handle<engine::GameObject>> points;
    engine::Handle<engine::GameObject> InsidePoint;
    // The model had no slot at some binding; cleared when the introduction window opens.
    bool wasZeroSlots = false;

    int AnimalsCount() const { return static_cast<int>(animals.size()); }
    int TargetsCount() const { return targets.has_value() ? static_cast<int>(targets->size()) : 0; }

    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateAfterContent() override;

    void UpdateAnimals() override;
    // A free active target for an animal at home; none while the house is full.
    MapObjectAnimalCollectorTarget* TryGetRandomTarget() const;
    // Place i of the places, none past their count.
    engine::GameObject* GetPoint(int i) const;
    void UpdatePoints();
    void CreatePoints();
    void UpdateInsidePoint();
    void UpdatePositionsAtHome();

    void HandleAlarm();
    void AddAlarm();
    void RemoveAlarm();
    void SubscribeAlarmUpdate();
    void UpdateAlarmIcon();

protected:
    void OnDestroy() override;
    bool OnOwnerTapBeforeCollect() override;
    void OnAnimalsTimer() override;

    // --- What each kind names
    virtual std::string PointsName() const = 0;
    virtual GroundCollectorAnimal& CreateAnimal(MapBase& map) = 0;
    virtual void OpenInfoWindow() const = 0;
    // The content's steps after the repair bubble: the inside point, the
    // animals and their places.
    virtual void UpdateAnimalsAfterContent();

private:
    void AddAnimal();
    void RemoveLastAnimal();
    void PlaceAtHome(GroundCollectorAnimal& animal, engine::GameObject* place) const;
    void OnAlarmArrived(const MapObjectPanels::Panel& panel);
    std::string AlarmIcon() const;
    void ShowInfoWindowOnce();

    engine::Disposable _refreshTimer;
    engine::Disposable _alarmTap;
    engine::CompositeDisposable _alarmSubscriptions;
};
