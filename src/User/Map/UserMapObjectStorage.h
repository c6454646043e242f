#pragma once
// A storage building (silo, shed, fish storage): its capacity limits which
// results can be collected. The server's slot count sets it, and each upgrade
// takes the new level's; a timed skin adds the level's bonus slots.

#include "User/Map/UserMapObject.h"

#include <cstdint>

class UserMapObjectStorage : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    void UpdateData(const ServerUserMapObject& objData) override;
    bool Upgrade() override;
    bool UpgradeForItem(const ItemCount& itemCount) override;

    // With the level's skin bonus while a timed skin is on the object.
    std::int32_t Capacity() const;

private:
    // Called after a successful upgrade.
    bool TakeLevelCapacity();

    std::int32_t _capacity = 0;
};
