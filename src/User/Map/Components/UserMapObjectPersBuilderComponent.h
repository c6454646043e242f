#pragma once
// A character staged by a tutorial: a stand-alone model that walks the ground
// at the speed and with the idle animation its stager sets.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

#include <string>
#include <utility>

class UserMapObjectPersBuilderComponent : public UserMapObjectAbstractPersComponent {
public:
    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override { return _speed; }
    std::string IdleAnim() const override { return _idleAnim; }
    bool IsPlayer() const override { return false; }
    // Staged characters stand beside the farm's objects, not in their cells.
    bool IsRepresentInMatrix() const override { return false; }
    bool CanMoveThrowObjects() const override { return false; }
    std::vector<TileBaseType> AvailableTiles() const override
    {
        return {TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand, TileBaseType::TeleportGround};
    }
    float Speed() const override { return static_cast<float>(_speed); }

    UserMapObjectPersBuilderComponent& SetSpeed(int speed)
    {
        _speed = speed;
        return *this;
    }
    UserMapObjectPersBuilderComponent& SetIdleAnim(std::string name)
    {
        _idleAnim = std::move(name);
        return *this;
    }

private:
    int _speed = 0;
    std::string _idleAnim;
};
