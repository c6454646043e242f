/*
 * Copies the server's figures for a target and works out the remaining time and displayed amount
 * from them on demand, against the game clock.
 */
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"

#include "Core/GameTime.h"

#include <algorithm>

void UserMapObjectAnimalCollectorTarget::AnimalsUpdate(const ServerAnimalCollector::AnimalCollectorTree& tree)
{
    Time = tree.Time;
    Value = tree.TreeValue;
    Speed = tree.Speed;
}

std::int64_t UserMapObjectAnimalCollectorTarget::TimeLeft() const
{
    return static_cast<std::int64_t>(static_cast<float>(std::max<std::int64_t>(0, Time - GameTime::Now())));
}

int UserMapObjectAnimalCollectorTarget::GetCurrentCount() const
{
    const std::int64_t now = GameTime::Now();
    if (now >= Time) {
        return static_cast<int>(Value);
    }
    // A zero speed becomes 1 to avoid dividing by zero. With Value 3, 100 seconds left and Speed
    // 20, the count is 3 + 5 = 8.
    const float speed = Speed != 0 ? Speed : 1;
    return static_cast<int>(Value + static_cast<float>(Time - now) / speed);
}
