#pragma once
// A character of a story island or the party map, walking as its story entity says.

#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

class EntityStory;

class UserMapObjectNPCComponent : public UserMapObjectAbstractPersComponent {
public:
    // Also takes "is_player" when present.
    void Update(const ServerUserMapObject& objData) override;
    // Also writes "is_player" for the player.
    void ToObject(ServerUserMapObject& objData) const override;

    bool PortalIfNoPath() const override { return true; }
    int RunSpeed() const override;
    std::string IdleAnim() const override;
    bool IsPlayer() const override { return _isPlayer; }
    bool IsRepresentInMatrix() const override { return true; }
    bool CanMoveThrowObjects() const override;
    // The entity's tiles and the teleport ground.
    std::vector<TileBaseType> AvailableTiles() const override;
    float Speed() const override { return 75.0f; }

    void SetAsPlayer(bool isPlayer) { _isPlayer = isPlayer; }

private:
    const EntityStory* Entity() const;

    bool _isPlayer = false;
};
