#pragma once
// The dogs' house, and the base of the other animal collector houses: a
// production building whose slots show the ready loads of its own animal
// model and whose collect is that model's collect.

#include "User/Map/Production/UserMapObjectProduction.h"

#include <memory>
#include <optional>

class UserAnimalCollectorBase;

class UserMapObjectAnimalCollectorHouse : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;

    // The model of the animals of this house; none without a player.
    virtual std::shared_ptr<UserAnimalCollectorBase> UserAnimal() const;
    void UpdateProductionData(const ServerUserMapObject& data) override;
    // The model's answer; the slot is not looked at.
    bool CanCollectContract(const UserMapObjectSlot* slot) const override;
    // Collects one load through the model; the slot is not looked at.
    bool CollectContract(UserMapObjectSlot* slot) override;

    // The animal model's slot count ("slots"), applied when its section arrives.
    void UpdateSlots(std::optional<int> slotsCount);
    // The first slots, as many as the model has ready loads.
    SlotList GetCompletedSlots() const;
    bool IsFull() const { return GetCompletedSlots().size() == Slots.size(); }

protected:
    SlotPtr MakeSlot(int id) override;

private:
    // Every slot that holds a contract shows the house's first contract.
    void RunHeldSlots();
};
