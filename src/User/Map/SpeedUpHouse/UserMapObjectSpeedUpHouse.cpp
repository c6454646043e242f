#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

void UserMapObjectSpeedUpHouse::UpdateSpeedUpData(const ServerSpeedUpEntityData& data)
{
    MaxCount = data.Tonnage.value_or(MaxCount);
    SpeedUpTime = data.Acceleration.value_or(SpeedUpTime);
    OneItemChargeTime = data.Repair.value_or(OneItemChargeTime);
    TimeFull = data.TimeFull.value_or(TimeFull);
}

std::int64_t UserMapObjectSpeedUpHouse::FullTimeLeft() const
{
    return std::max<std::int64_t>(0, TimeFull - GameTime::Now());
}

std::int64_t UserMapObjectSpeedUpHouse::TimeLeft() const
{
    if (OneItemChargeTime == 0) {
        return FullTimeLeft();
    }
    if (OneItemChargeTime == -1) {
        return 0;
    }
    return std::max<std::int64_t>(0, FullTimeLeft() % OneItemChargeTime);
}

int UserMapObjectSpeedUpHouse::CurrentCount() const
{
    const std::int64_t untilFull = TimeFull - GameTime::Now();
    if (OneItemChargeTime <= 0) {
        return untilFull <= 0 ? MaxCount : 0;
    }
    const float missing = static_cast<float>(untilFull) / static_cast<float>(OneItemChargeTime);
    return std::min(MaxCount, static_cast<int>(static_cast<float>(MaxCount) - missing));
}

int UserMapObjectSpeedUpHouse::CurrentCountWithItem() const
{
    auto entity = std::dynamic_pointer_cast<EntitySpeedupHouse>(Entity);
    auto ticket = entity != nullptr ? entity->SpeedupItem() : nullptr;
    const bool holds = ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr;
    return CurrentCount() + (holds ? Game::User->Items->GetCount(ticket->Id, false, 1) : 0);
}

void UserMapObjectSpeedUpHouse::RemoveItem(int count)
{
    TimeFull = std::max(TimeFull, GameTime::Now()) + OneItemChargeTime * count;
}
