#pragma once
// A speed-up house of the home farm (pump, thresher, wagon). It fills slowly
// with charges, as the server's record of its charge clock ("suh") tells, and
// production buildings spend them to finish contracts. It sends no command of
// its own: the spending travels in the production building's boost.

#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "User/Map/UserMapObject.h"

#include <cstdint>
#include <memory>

class UserStoryIsland;

class UserMapObjectSpeedUpHouse : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    // Absent members keep their fields.
    virtual void UpdateSpeedUpData(const ServerSpeedUpEntityData& data);

    // The first story island of the player's chapters that awards this house;
    // looked up again on every call until one is found.
    std::shared_ptr<UserStoryIsland> IslandWhereCanGet() const;
    // A house at its first level works once its island is passed or finishing.
    bool IsAvailable() const;
    // At the first level the island decides first; the repair still needs its items.
    bool CanUpgrade(bool withBuy) const override;

    std::int64_t FullTimeLeft() const;
    // Seconds until the next charge.
    std::int64_t TimeLeft() const;
    // Charges ready now: none while the house is not available; without a
    // charge time the house is empty until full.
    int CurrentCount() const;
    // The ready charges and the player's ticket items that stand in for them.
    int CurrentCountWithItem() const;
    bool IsFull() const { return CurrentCount() == MaxCount; }
    // Spends charges; the caller checked that they are ready.
    void RemoveItem(int count);

    int MaxCount = 0;
    std::int64_t SpeedUpTime = 0;
    std::int64_t OneItemChargeTime = 0;
    std::int64_t TimeFull = 0;

private:
    bool IslandLetsItWork() const;
    int LevelId() const;

    mutable std::weak_ptr<UserStoryIsland> _islandWhereCanGet;
};
