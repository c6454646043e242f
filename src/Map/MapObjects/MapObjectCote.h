#pragma once
// An animal pen on the farm. Every production slot of its model is one animal
// standing in the pen; feeding runs the pen's one contract on an animal's
// slot, and once it has finished the animal's product can be collected. A tap
// on the player's own pen opens the animals panel over it; while that panel is
// open the animals take the touches instead of the pen.

#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MapCoteAnimal;
class UiPanelBase;
class UserMapObjectCote;

class MapObjectCote : public MapObjectProductionAbstract {
public:
    static constexpr const char* BUY_ANIMATION = "harvest";

    using MapObjectProductionAbstract::CollectContract;
    using MapObjectProductionAbstract::RunContract;

    bool IsFunctional() const override { return true; }
    void SetIsTouchAvailable(bool value) override;
    void OnClick() override;
    // A new record may bring new slots, and so new animals.
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateAfterContent() override;
    // A tap on a pen makes no sound of its own.
    void PlaySoundOnClick() override {}

    // The model as a pen; none for another kind.
    UserMapObjectCote* CoteModel() const;
    // The first contract of the pen's entity: the animals' food goes in, their product comes out.
    std::shared_ptr<::Contract> FirstContract() const;

    // Adds an animal for every slot that has none.
    void UpdateAnimals(bool animate);
    MapCoteAnimal* GetAnimalBySlot(const UserMapObjectSlot* slot) const;
    std::vector<MapCoteAnimal*> Animals() const;
    UserMapObjectSlot* GetFreeSlot() const;
    // The given slot when it is ready, else none; without one the first ready slot.
    UserMapObjectSlot* GetReadySlot(const UserMapObjectSlot* slot) const;

    // Each takes the slot's animal, or without a slot the first that fits; false when none does.
    bool RunContract(UserMapObjectSlot* slot);
    // Opens the matching full-storage window when the product has no room.
    bool CollectContract(UserMapObjectSlot* slot) override;
    bool SpeedUpContract(UserMapObjectSlot* slot);
    // A missing boost opens the missing-item window when asked, outside the main tutorial, for a running slot.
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
    std::string GetAnimalModelId() const;

    bool IsChildrenTouchAvailable() const { return _childrenTouchAvailable; }
    void SetIsChildrenTouchAvailable(bool value);
    bool IsAnimalsPanelShowed() const { return _isAnimalsPanelShowed; }

protected:
    void OnDestroy() override;

private:
    bool IsOwnMap() const;
    void AddAnimal(const std::shared_ptr<UserMapObjectSlot>& slot, std::size_t index, bool animate);
    void ReleaseAnimalsPanel();
    void PlaySoundBoost() const;

    engine::Handle<UiPanelBase> _animalsPanel;
    engine::Disposable _animalsPanelClose;
    std::vector<engine::Handle<MapCoteAnimal>> _animals;
    bool _childrenTouchAvailable = false;
    bool _isAnimalsPanelShowed = false;
};
