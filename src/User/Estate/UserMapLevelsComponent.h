#pragma once
// The skin levels of an estate's objects: which are bought, unlocked and
// current, and the build timers that run while a new level is set up. While a
// timer runs the object shows the timer's level; speeding the build up, with
// items or an advert, ends the timer.

#include "Network/Sockets/AliveGuard.h"
#include "User/Estate/IUserMapLevelsComponent.h"
#include "Static/Items/ItemCount.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AbstractAction;
class EntityEstateLevel;
class UserMapObject;

class UserMapLevelsComponent : public UserMapAbstractComponent, public IUserMapLevelsComponent {
public:
    using Levels = std::vector<std::int32_t>;

    struct ObjectProgress {
        std::int32_t Level = -1;
        Levels BoughtLevels;
        Levels UnlockedLevels;
        std::int64_t Timer = 0;
        std::optional<std::int32_t> WasLevel;
    };
    struct BuildTimer {
        std::int64_t EndTime = 0;
        std::int32_t LevelId = 0;
    };

    void Update(const ServerUserMap* serverData) override;

    Levels GetBoughtLevels(std::int32_t id) const override;
    Levels GetUnlockedLevels(std::int32_t id) const;
    bool IsBoughtLevel(std::int32_t id, std::int32_t level) const;
    bool IsUnlockedLevel(std::int32_t id, std::int32_t level) const;
    std::int32_t GetLastBoughtLevel(const UserMapObject& userMapObject) const;
    // Stores a progress at the entity's minimum level for an object that has none.
    std::int32_t GetObjectRealLevel(const UserMapObject& userMapObject);
    // The level to show: the timer's while one is stored.
    std::int32_t GetObjectLevel(const UserMapObject& userMapObject) override;
    bool HasTimer(std::int32_t id) const override;
    // −1 without a timer, else the seconds left, never below 0.
    std::int64_t GetTimeLeft(std::int32_t id) const override;
    // An end time of 0 removes the timer.
    void SetTimer(std::int32_t objectId, std::int64_t endTime, std::int32_t levelId);

    // The bubble's object and its current estate level stand for the bubble.
    ItemCount GetSpeedUpMoney(const UserMapObject& bubble, const EntityEstateLevel& level) const;
    // None while the bubble has no object or level.
    std::optional<ItemCount> GetSpeedUpMoney(UserMapEstateBubbleComponent& bubble) override;
    // False when the player lacks the price in this map's area.
    bool SpeedUp(const UserMapObject& bubble, const EntityEstateLevel& level);
    bool HasAdvertForSpeedUp() const;
    void ShowAdForSpeedUp(std::int32_t objectId, std::function<void()> onComplete,
        std::function<void()> onUnavailable = nullptr);
    // The bubble's active wait-for-level task, when it has one, is sent with the level on the first estate.
    void SetLevel(std::int32_t level, bool needQuery, const UserMapObject& bubble,
        const AbstractAction* waitLevelTask = nullptr);
    void SendQuery(std::int32_t level, const UserMapObject& bubble, const AbstractAction* waitLevelTask = nullptr) const;

    // Unlocked lists of these two are kept under the estate entity's id.
    void UnlockLevel(std::int32_t entityId, std::int32_t levelId);
    std::vector<std::shared_ptr<EntityEstateLevel>> GetAvailableEstateLevels(
        std::int32_t entityId, std::int32_t levelId) const override;

    // −1: no advert speeds a build up.
    std::int32_t AdvertPoint = 0;

private:
    const ObjectProgress* FindProgress(std::int32_t id) const;
    void MergeUnlockedLevels(std::int32_t entityId, const Levels& levels);

    std::map<std::int32_t, ObjectProgress> _objectProgresses;
    std::map<std::int32_t, BuildTimer> _timers;
    AliveGuard _alive;
};
