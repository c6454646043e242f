#pragma once
// The farm beagle's walking parameters: it walks slowly, runs fast to its
// chests and crosses teleport ground through a portal when it finds no path.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

class UserMapObjectBeagleComponent : public UserMapObjectAbstractPersComponent {
public:
    static constexpr float WALK_SPEED = 10.0f;
    static constexpr int RUN_SPEED = 120;

    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override { return RUN_SPEED; }
    std::string IdleAnim() const override { return "idle1"; }
    bool IsPlayer() const override { return false; }
    bool IsRepresentInMatrix() const override { return false; }
    // Others walk through the dog.
    bool CanMoveThrowObjects() const override { return true; }
    std::vector<TileBaseType> AvailableTiles() const override
    {
        return {TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand, TileBaseType::TeleportGround};
    }
    float Speed() const override { return WALK_SPEED; }
};
