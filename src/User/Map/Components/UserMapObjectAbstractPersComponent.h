#pragma once
// Base of the characters' model components: the walking parameters the scene
// sets a character up with, and the behaviour scripts bound to it.

#include "Core/TileBaseType.h"
#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NPCScript;

class UserMapObjectAbstractPersComponent : public UserMapObjectAbstractComponent {
public:
    // A present "scripts" list replaces the bound ids.
    void Update(const ServerUserMapObject& objData) override;
    // The resolved scripts' ids, written only when there are some.
    void ToObject(ServerUserMapObject& objData) const override;

    // A walk that finds no path goes through a portal instead.
    virtual bool PortalIfNoPath() const = 0;
    virtual int RunSpeed() const = 0;
    virtual std::string IdleAnim() const = 0;
    virtual bool IsPlayer() const = 0;
    // The character occupies its cell in the tile matrix.
    virtual bool IsRepresentInMatrix() const = 0;
    virtual bool CanMoveThrowObjects() const = 0;
    virtual std::vector<TileBaseType> AvailableTiles() const = 0;
    virtual float Speed() const = 0;

    // Resolved from the map's scripts on the first call and kept from then on,
    // also when the bound ids change later: the scene has started them.
    const std::vector<std::shared_ptr<NPCScript>>& GetScripts() const;
    void SetTempScripts(std::vector<int> scripts) { _boundScriptsIds = std::move(scripts); }
    const std::vector<int>& BoundScriptsIds() const { return _boundScriptsIds; }

private:
    std::vector<int> _boundScriptsIds;
    mutable std::optional<std::vector<std::shared_ptr<NPCScript>>> scripts;
};
