#pragma once
// What the four animal collector houses share (bee hive, dogs, hedgehogs and
// squirrels houses): a production building whose product the player's
// collector model counts, showing the icons of its finished contracts,
// collecting when its owner taps it, playing an occasional animal sound and
// refreshing its animals when a target or a house of its kind changes.

#include "Map/MapEvents.h"
#include "Map/MapObjects/MapObjectProduction.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MapObjectAnimalCollectorTarget;
class UiPanelBase;
class UserAnimalCollectorBase;
class UserData;
class UserMapObjectAnimalCollectorHouse;

class MapObjectAnimalCollectorHouse : public MapObjectProduction {
public:
    static constexpr float AnimalSoundInterval = 1.0f;
    static constexpr float AnimalSoundProbability = 0.02f;

    // The model when it is an animal collector house, else none.
    UserMapObjectAnimalCollectorHouse* HouseModel() const;
    bool NeedSleepIcon() const override { return false; }
    std::int32_t ReadyContractsCount() const override;
    std::shared_ptr<const Contract> ReadyContract() const override;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The animals are refreshed once the map has finished loading.
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateAfterContent() override;
    void SetupPanels() override;
    void OnClick() override;
    void OnClick(int /*needPage*/) override { OnClick(); }
    void PlaySoundOnClick() override;
    void OnTimerProduction() override;

    // Brings the shown animals in line with the owner's count and lists the targets.
    virtual void UpdateAnimals() = 0;
    void PlaySoundAnimal() const;
    void PlaySoundCollectProduction() const;
    // A target or a house of the kind on the current map changed: the animals look again.
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e);

protected:
    void OnDestroy() override;

    // --- What each kind names
    virtual UserAnimalCollectorBase* CollectorOf(const UserData& user) const = 0;
    virtual std::string AnimalSoundKey() const = 0;
    // The variable panel opened by a tap with nothing ready.
    virtual std::string ProductionPanelType() const = 0;
    virtual bool IsKindTarget(const ::UserMapObject& model) const = 0;
    virtual bool IsKindHouse(const ::UserMapObject& model) const = 0;
    // A kind that handles its owner's tap before the collection; true ends the tap.
    virtual bool OnOwnerTapBeforeCollect() { return false; }
    virtual void OnAnimalsTimer() = 0;

    // The collector of the map's owner: on a friend's farm that friend's.
    UserAnimalCollectorBase* OwnerCollector() const;
    bool IsOwnMap() const;
    bool HasSlots() const;
    // The targets of the kind on the current map whose id is above 0, in the map's order.
    std::vector<engine::Handle<MapObjectAnimalCollectorTarget>> ListKindTargets() const;
    // A random active target of the list, unclaimed when `unclaimed`; none
    // while the house is full.
    MapObjectAnimalCollectorTarget* RandomActiveTarget(
        const std::optional<std::vector<engine::Handle<MapObjectAnimalCollectorTarget>>>& list, bool unclaimed) const;

private:
    void RunAnimalSoundTimer();

    engine::Disposable _animalSoundTimer;
    engine::Handle<UiPanelBase> _resultPanel;
    bool _listening = false;
};
