#pragma once
// What the estate bubbles and skin objects read from the map's levels
// component: the level each object shows, the levels open from a level, the
// bought levels and the build timers with their speed-up price.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EntityEstateLevel;
class UserMapEstateBubbleComponent;
class UserMapObject;

class IUserMapLevelsComponent {
public:
    virtual ~IUserMapLevelsComponent() = default;

    // The level to show: the building one while a timer runs.
    virtual int GetObjectLevel(const UserMapObject& userMapObject) = 0;
    // The levels of the entity that can be chosen from that level; empty when none.
    virtual std::vector<std::shared_ptr<EntityEstateLevel>> GetAvailableEstateLevels(
        int entityId, int levelId) const = 0;
    virtual std::vector<int> GetBoughtLevels(int objectId) const = 0;
    // Also one whose time is over.
    virtual bool HasTimer(int objectId) const = 0;
    // Seconds; -1 without a timer.
    virtual std::int64_t GetTimeLeft(int objectId) const = 0;
    virtual std::optional<ItemCount> GetSpeedUpMoney(UserMapEstateBubbleComponent& bubble) = 0;
};
