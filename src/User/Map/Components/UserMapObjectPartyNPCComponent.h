#pragma once
// A party guest as the scene's guest object walks it: on its entity's tiles and every open ground.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

class UserMapObjectPartyNPCComponent : public UserMapObjectAbstractPersComponent {
public:
    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override { return 80; }
    std::string IdleAnim() const override { return "idle"; }
    bool IsPlayer() const override { return false; }
    bool IsRepresentInMatrix() const override { return false; }
    bool CanMoveThrowObjects() const override { return false; }
    std::vector<TileBaseType> AvailableTiles() const override;
    float Speed() const override { return 50.0f; }
};
