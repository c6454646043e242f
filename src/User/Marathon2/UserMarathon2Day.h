#pragma once
// One reward day of the weekly marathon. As it stands it is a present chest:
// takeable from the marathon day its group reaches it and until taken. The
// days of the week track (UserMarathon2DayOfWeek) change which day counts and
// when it can be taken.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include <optional>
#include <vector>

class UserMarathon2Week;
struct ServerMarathon2RewardDay;

class UserMarathon2Day {
public:
    UserMarathon2Day(UserMarathon2Week& week, int day) : Week(week), Day(day) {}
    virtual ~UserMarathon2Day() = default;
    UserMarathon2Day(const UserMarathon2Day&) = delete;
    UserMarathon2Day& operator=(const UserMarathon2Day&) = delete;

    // The marathon day this reward belongs to: its number plus its group's start day.
    virtual int CurrentDay() const;
    virtual bool IsCurrentDay() const;
    virtual bool CanGet() const;
    bool IsWeekEnd() const { return Day == 7; }

    // A day record replaces the items, the entities and the taken flag together.
    void Update(const ServerMarathon2RewardDay& record);
    // Gives the reward at once, sends the day's command and marks the day taken;
    // `shown` gets what was given (entities as items of the entity), none and
    // false when the day cannot be taken.
    bool GetReward(std::optional<std::vector<ItemCount>>& shown);
    void SetEnded() { Ended = true; }

    UserMarathon2Week& Week;
    // The number within its week or group.
    const int Day;
    std::vector<ItemCount> Items;
    std::vector<EntityCount> Entities;
    bool Ended = false;

protected:
    virtual void SendRequest();
};
