#pragma once
// A character staged by a tutorial: a stand-alone model that walks at the
// speeds, over the tiles and with the idle animation its stager sets.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

#include <string>
#include <utility>
#include <vector>

class UserMapObjectPersBuilderComponent : public UserMapObjectAbstractPersComponent {
public:
    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override { return _runSpeed; }
    std::string IdleAnim() const override { return _idleAnim; }
    bool IsPlayer() const override { return false; }
    // Staged characters stand beside the farm's objects, not in their cells.
    bool IsRepresentInMatrix() const override { return false; }
    bool CanMoveThrowObjects() const override { return _canMoveThrowObjects; }
    std::vector<TileBaseType> AvailableTiles() const override { return _availableTiles; }
    float Speed() const override { return _speed; }

    UserMapObjectPersBuilderComponent& SetRunSpeed(int speed)
    {
        _runSpeed = speed;
        return *this;
    }
    UserMapObjectPersBuilderComponent& SetSpeed(int speed)
    {
        _speed = static_cast<float>(speed);
        return *this;
    }
    UserMapObjectPersBuilderComponent& SetSpeed(std::vector<TileBaseType> availableTiles)
    {
        _availableTiles = std::move(availableTiles);
        return *this;
    }
    UserMapObjectPersBuilderComponent& SetCanMoveThrowObjects(bool value)
    {
        _canMoveThrowObjects = value;
        return *this;
    }
    UserMapObjectPersBuilderComponent& SetIdleAnim(std::string name)
    {
        _idleAnim = std::move(name);
        return *this;
    }

private:
    int _runSpeed = 60;
    std::string _idleAnim = "idle";
    bool _canMoveThrowObjects = false;
    std::vector<TileBaseType> _availableTiles{TileBaseType::Ground};
    float _speed = 6.0f;
};
