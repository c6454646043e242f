#pragma once
// The production of a map object that is not a production class of its own:
// the production panels run, speed up and collect its contracts through here.
// The owner's production model serves as the model side.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <memory>
#include <vector>

class Contract;
class UserMapObjectProduction;
class UserMapObjectSlot;

class MapObjectProductionAbstractComponent : public MapObjectAbstractComponent {
public:
    using SlotPtr = std::shared_ptr<UserMapObjectSlot>;

    // Looked up on the owner's model at each use; none for another kind.
    UserMapObjectProduction* UserComponent() const;
    bool NeedHideDiamond() const;

    virtual bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot);
    virtual bool SpeedUpContract(UserMapObjectSlot* slot);
    // The slot's contract, else the first completed one; false when there is none or the model refuses.
    virtual bool CollectContract(UserMapObjectSlot* slot);
    virtual std::shared_ptr<const ::Contract> GetFirstCompletedContract() const;
    virtual std::vector<SlotPtr> GetFreeSlots() const;
    virtual UserMapObjectSlot* GetActiveOrCompletedSlot() const;
    virtual bool HasContract(const ::Contract* contract) const;
};
