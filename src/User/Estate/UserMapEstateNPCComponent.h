#pragma once
// A character of an estate: it walks on the ground only, at the estate's fixed
// speeds, and goes through a portal when it finds no path.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

class UserMapObjectEstate;

class UserMapEstateNPCComponent : public UserMapObjectAbstractPersComponent {
public:
    static constexpr int DEF_RUN_SPEED = 80;
    static constexpr const char* ANIM_IDLE = "idle";

    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override { return DEF_RUN_SPEED; }
    std::string IdleAnim() const override { return ANIM_IDLE; }
    bool IsPlayer() const override { return _isPlayer; }
    bool IsRepresentInMatrix() const override { return true; }
    bool CanMoveThrowObjects() const override { return false; }
    std::vector<TileBaseType> AvailableTiles() const override { return {TileBaseType::Ground}; }
    float Speed() const override { return 75.0f; }

    // The owner as an estate object; none for another kind.
    UserMapObjectEstate* UserMapObject() const;

private:
    bool _isPlayer = false;
};
