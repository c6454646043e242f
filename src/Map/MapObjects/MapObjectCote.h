#pragma once
// An animal pen on the farm. Every production slot of its model is one animal
// standing on the pen's own grid; feeding runs the pen's one contract on an
// animal's slot, and once it has finished the animal's product can be
// collected. A tap on the player's own pen opens the animals panel over it;
// while that panel is open the animals take the touches instead of the pen.
// Over the player's own pen one bubble tells what it needs (its product, its
// food, or an advert for food), and the pen tracks the offers that sell its
// food and its boost item. Now and then the animals make a sound.

#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "Events/UserEvents.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DoubleItemAdPanel;
class Item;
class MapCoteAnimal;
class MapCoteContainer;
class UiPanelBase;
class UserMapObjectCote;
class UserOfferBuyAnimalFood;

class MapObjectCote : public MapObjectProductionAbstract {
public:
    static constexpr const char* BUY_ANIMATION = "harvest";
    static constexpr float ANIMAL_SOUND_INTERVAL = 1.0f;
    static constexpr float ANIMAL_SOUND_PROBABILITY = 0.02f;
    static constexpr float ALARM_TIMER_INTERVAL = 1.0f;
    static constexpr const char* ALARM_TAP_TAG = "MOCote.CreateAlarmPanel";

    using MapObjectProductionAbstract::CollectContract;
    using MapObjectProductionAbstract::RunContract;

    std::shared_ptr<UserOfferBuyAnimalFood> OfferAnimalFood;
    std::shared_ptr<UserOfferBuyAnimalFood> OfferAnimalBoost;
    // Uniform in [0, 1) for the animal sounds; tests make it predictable.
    std::function<float()> Random;

    bool IsFunctional() const override { return true; }
    void SetIsTouchAvailable(bool value) override;
    engine::GameObject* OnReloadContent() override;
    void OnClick() override;
    // A new record may bring new slots, and so new animals.
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    // Loads the pen's content once and puts the animals' grid on it.
    void UpdateContent() override;
    void UpdateAfterContent() override;
    void OnFinishEdit() override;
    void OnStartEdit() override;
    // A tap on a pen makes no sound of its own.
    void PlaySoundOnClick() override {}

    // The model as a pen; none for another kind.
    UserMapObjectCote* CoteModel() const;
    // The first contract of the pen's entity: the animals' food goes in, their product comes out.
    std::shared_ptr<::Contract> FirstContract() const;
    MapCoteContainer* AnimalsContainer() const { return _container.Get(); }

    // Adds an animal for every slot that has none.
    void UpdateAnimals(bool animate);
    MapCoteAnimal* GetAnimalBySlot(const UserMapObjectSlot* slot) const;
    std::vector<MapCoteAnimal*> Animals() const;
    UserMapObjectSlot* GetFreeSlot() const;
    // The given slot when it is ready, else none; without one the first ready slot.
    UserMapObjectSlot* GetReadySlot(const UserMapObjectSlot* slot) const;

    // Each takes the slot's animal, or without a slot the first that fits; false when none does.
    bool RunContract(UserMapObjectSlot* slot);
    bool RunInstantFakeContract(UserMapObjectSlot* slot);
    // Opens the matching full-storage window when the product has no room.
    bool CollectContract(UserMapObjectSlot* slot) override;
    bool SpeedUpContract(UserMapObjectSlot* slot);
    // A missing boost opens the missing-resources alert when asked, outside the main tutorial, for a running slot.
    bool SpeedUpByBoost(UserMapObjectSlot* slot, bool needBuyWindow);
    // Buys the next slot at its price and adds its animal.
    bool BuySlot() override;
    // Room in the storages for the product of the slot (the first ready one without); the
    // matching full-storage window opens when there is none.
    bool CheckStorageFor(const UserMapObjectSlot* slot) const;

    int Money2ToSpeedUp() const;
    std::int64_t GetTimeLeft() const;
    float GetProgressFrom0to1() const;
    std::string GetResultName() const;
    std::optional<ItemCount> GetFoodItemCount() const;
    std::vector<ItemCount> GetInItems() const;
    // Empty, with the fault logged, for a pen without its model or entity.
    std::string GetAnimalModelId() const;

    bool IsChildrenTouchAvailable() const { return _childrenTouchAvailable; }
    void SetIsChildrenTouchAvailable(bool value);
    bool IsAnimalsPanelShowed() const { return _isAnimalsPanelShowed; }

    // One draw of the sound timer: the sound class played at the pen (the animal model when played flat), or none.
    std::optional<std::string> PlaySoundAnimal() const;
    void PlaySoundBoost() const;

    // --- The alarm bubble
    DoubleItemAdPanel* AlarmPanel() const { return _alarmPanel.Get(); }
    bool IsAlarmTimerRunning() const { return !_alarmTimer.IsDisposed(); }
    bool IsNeedCollectAlarm() const;
    bool IsNeedBuyFeedAlarm() const;
    // The advert point is -1 unless the alarm is due.
    bool IsNeedAdFeedAlarm(int& adPoint) const;
    bool IsNeedRunAlarmTimer() const;
    void UpdateAlarmVisible();
    void RunAlarmTimer();

    // --- The food and boost offers
    void CheckOfferAnimalFood();
    void CheckOfferAnimalBoost();
    void OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsOwnMap() const;
    void OnContentLoaded(engine::GameObject* content);
    void AddAnimal(const std::shared_ptr<UserMapObjectSlot>& slot, bool animate);
    void ReleaseAnimalsPanel();
    void AnimalsPanel_onClose();
    UserMapObjectSlot* ActiveSlotOr(UserMapObjectSlot* slot) const;
    std::shared_ptr<Item> BoostItem() const;
    std::shared_ptr<Item> FoodItem() const;
    bool CanFeedNow() const;
    bool HasFreeSlot() const;
    bool IsFoodOfferAvailable() const;
    void ShowAlarm();
    void PlaceAlarmPanel();
    void CreateAlarmPanel();
    void OnAlarmPanelArrived(engine::GameObject* bubble);
    void OnAlarmTap();
    void OnAlarmTimer();
    void AddListeners();
    void RemoveListeners();

    engine::Handle<MapCoteContainer> _container;
    engine::Handle<UiPanelBase> _animalsPanel;
    engine::Disposable _animalSoundTimer;
    engine::Handle<DoubleItemAdPanel> _alarmPanel;
    bool _alarmPanelCreated = false;
    engine::Disposable _alarmTimer;
    bool _childrenTouchAvailable = false;
    bool _updateContentBlock = false;
    bool _isAnimalsPanelShowed = false;
    engine::Disposable _animalsPanelClose;
    engine::Disposable _alarmTap;
    engine::Disposable _foodCount;
    bool _listening = false;
};
