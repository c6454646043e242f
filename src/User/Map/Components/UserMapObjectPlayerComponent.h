#pragma once
// The player on the home farm; the estate tutorial's extra characters are
// marked as not the player.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

class UserMapObjectPlayerComponent : public UserMapObjectAbstractPersComponent {
public:
    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override { return 60; }
    std::string IdleAnim() const override { return "stay_1"; }
    bool IsPlayer() const override { return isPlayer; }
    bool IsRepresentInMatrix() const override { return false; }
    bool CanMoveThrowObjects() const override { return false; }
    std::vector<TileBaseType> AvailableTiles() const override
    {
        return {TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand, TileBaseType::TeleportGround};
    }
    float Speed() const override { return 6.0f; }

    void IsFakePlayer() { isPlayer = false; }

private:
    bool isPlayer = true;
};
