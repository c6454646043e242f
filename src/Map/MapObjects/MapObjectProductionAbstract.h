#pragma once
// The scene base of production objects: runs and collects contracts through
// its model and shows the result.

#include "Map/MapObject.h"

#include <memory>

class Contract;
class UserMapObjectProduction;
class UserMapObjectSlot;

class MapObjectProductionAbstract : public MapObject {
public:
    // The model as a production; none for another kind.
    UserMapObjectProduction* ProductionModel() const;

    // The model runs the contract; the object's state is shown again either way.
    virtual bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot);
    // The slot's contract (none: the first completed one); false when there is
    // none or the model refuses.
    virtual bool CollectContract(UserMapObjectSlot* slot);
};
