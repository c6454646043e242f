#pragma once
// The production of a map object that is not a production class of its own:
// the production panels run, speed up and collect its contracts through here.
// The model side is the production component of the owner's model record.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <memory>
#include <vector>

class Contract;
class UserMapObjectProductionComponent;
class UserMapObjectSlotComponent;
class UserMapObjectSpeedUpHouse;

class MapObjectProductionAbstractComponent : public MapObjectAbstractComponent {
public:
    using SlotPtr = std::shared_ptr<UserMapObjectSlotComponent>;

    // Looked up on the owner's model record at each use; none without one.
    UserMapObjectProductionComponent* UserComponent() const;
    std::shared_ptr<UserMapObjectSpeedUpHouse> SpeedUpHouse() const;
    bool NeedHideDiamond() const;

    // The spent items fly off the owner when the model starts the contract.
    virtual bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlotComponent* slot);
    virtual bool SpeedUpContract(UserMapObjectSlotComponent* slot);
    // The slot's contract, else the first completed one; its drop flies to the counters.
    virtual bool CollectContract(UserMapObjectSlotComponent* slot);
    virtual std::shared_ptr<const ::Contract> GetFirstCompletedContract() const;
    virtual std::vector<SlotPtr> GetFreeSlots() const;
    virtual UserMapObjectSlotComponent* GetActiveOrCompletedSlot() const;
    virtual bool HasContract(const ::Contract* contract) const;
};
