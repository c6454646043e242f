/*
 * Overrides the base component's virtual queries with constants and holds no state of its own, so
 * a change here alters each story player alike.
 */
#pragma once
// The player on story islands and in the farm editor.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

class UserMapStoryPlayerComponent : public UserMapObjectAbstractPersComponent {
public:
    bool PortalIfNoPath() const override { return false; }
    int RunSpeed() const override { return 80; }
    std::string IdleAnim() const override { return "stay_1"; }
    bool IsPlayer() const override { return true; }
    bool IsRepresentInMatrix() const override { return false; }
    bool CanMoveThrowObjects() const override { return false; }
    // A fresh vector is built on each call, so a caller that tests many cells should keep the
    // result.
    std::vector<TileBaseType> AvailableTiles() const override
    {
        return {TileBaseType::Ground, TileBaseType::TeleportGround};
    }
    float Speed() const override { return 79.0f; }
};
