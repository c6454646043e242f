#pragma once
// The slot of the production component of story objects: as a building's
// slot, but a speed-up ends the contract exactly now, and no skin buff or
// event touches a run.

#include "User/Map/Production/UserMapObjectSlotAbstract.h"

class UserMapObject;
class UserMapObjectProductionComponent;

class UserMapObjectSlotComponent : public UserMapObjectSlotAbstract {
public:
    UserMapObjectSlotComponent(int id, UserMapObjectProductionComponent& component)
        : UserMapObjectSlotAbstract(id), UserComponent(&component)
    {
    }

    // The component's map object.
    ::UserMapObject* UserMapObject() const;

    void RunContract(std::shared_ptr<const ::Contract> contract, bool useBuff) override;
    void SpeedupContract() override;
    // The full drop goes to the player's items; a queue moves the slot to its end.
    void CollectContract() override;

    // The component outlives its slots.
    UserMapObjectProductionComponent* UserComponent;
};
