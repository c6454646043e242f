#pragma once
// A small integer state per estate object (a door open or shut, a lamp on or
// off), read and switched through the object's skin; 0 when none is stored.

#include "User/Estate/IUserMapInteractiveStatesComponent.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

#include <cstdint>
#include <map>

class UserMapInteractiveStatesComponent : public UserMapAbstractComponent, public IUserMapInteractiveStatesComponent {
public:
    // A record's state of 0 never overwrites a stored one.
    void Update(const ServerUserMap* serverData) override;

    std::int32_t CurrentState(std::int32_t objId) const;
    std::int32_t GetInteractiveState(std::int32_t objectId) const override { return CurrentState(objectId); }
    // Only the current player's change is sent.
    void SetInteractiveState(std::int32_t objectId, std::int32_t state) override;

private:
    std::map<std::int32_t, std::int32_t> _interactiveStatesProgress;
};
