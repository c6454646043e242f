/*
 * Works out how many charges a speed-up house holds from one stored moment, TimeFull, at which it
 * will be full. No count is kept: CurrentCount subtracts the charges still missing until that
 * moment, and RemoveItem spends by pushing it further away. A first-level house held back by its
 * story island counts as empty.
 */
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryIsland.h"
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

std::shared_ptr<UserStoryIsland> UserMapObjectSpeedUpHouse::IslandWhereCanGet() const
{
    // The weak pointer does not keep the island alive; once the island is gone, the search runs
    // again.
    if (auto cached = _islandWhereCanGet.lock()) {
        return cached;
    }
    if (Entity == nullptr || Game::User == nullptr || Game::User->UserStories == nullptr) {
        return nullptr;
    }
    const int entityId = Entity->Id;
    for (const auto& island : Game::User->UserStories->Chapters.AllIslands()) {
        if (island != nullptr && island->SpeedupHouseId == entityId) {
            _islandWhereCanGet = island;
            return island;
        }
    }
    return nullptr;
}

bool UserMapObjectSpeedUpHouse::IslandLetsItWork() const
{
    const auto island = IslandWhereCanGet();
    // No island found means nothing holds the house back, and that includes the time before the
    // player's stories are loaded.
    return island == nullptr || island->IsPassed() || island->IsCompleteTimerTick();
}

// 0 stands for no level. IsAvailable then still asks the island, while CanUpgrade, which tests for
// exactly 1, goes straight to the base check.
int UserMapObjectSpeedUpHouse::LevelId() const { return Level != nullptr ? Level->Id : 0; }

bool UserMapObjectSpeedUpHouse::IsAvailable() const { return LevelId() > 1 || IslandLetsItWork(); }

bool UserMapObjectSpeedUpHouse::CanUpgrade(bool withBuy) const
{
    if (LevelId() == 1 && !IslandLetsItWork()) {
        return false;
    }
    return UserMapObject::CanUpgrade(withBuy);
}

std::int64_t UserMapObjectSpeedUpHouse::FullTimeLeft() const
{
    return std::max<std::int64_t>(0, TimeFull - GameTime::Now());
}

std::int64_t UserMapObjectSpeedUpHouse::TimeLeft() const
{
    // With a charge time of 0 there are no steps between empty and full, so the wait is the whole
    // time. The value must also not reach the modulo below.
    if (OneItemChargeTime == 0) {
        return FullTimeLeft();
    }
    if (OneItemChargeTime == -1) {
        return 0;
    }
    // With 600 seconds a charge and 1500 until full, the next charge is 300 seconds away.
    return std::max<std::int64_t>(0, FullTimeLeft() % OneItemChargeTime);
}

int UserMapObjectSpeedUpHouse::CurrentCount() const
{
    if (!IsAvailable()) {
        return 0;
    }
    const std::int64_t untilFull = TimeFull - GameTime::Now();
    if (OneItemChargeTime <= 0) {
        return untilFull <= 0 ? MaxCount : 0;
    }
    const float missing = static_cast<float>(untilFull) / static_cast<float>(OneItemChargeTime);
    // With MaxCount 5, 600 seconds a charge and 1500 until full, 2.5 charges are missing and the
    // remaining 2.5 are cut to 2. Past TimeFull the missing part is negative, and min holds the
    // count at MaxCount.
    return std::min(MaxCount, static_cast<int>(static_cast<float>(MaxCount) - missing));
}

int UserMapObjectSpeedUpHouse::CurrentCountWithItem() const
{
    auto entity = std::dynamic_pointer_cast<EntitySpeedupHouse>(Entity);
    auto ticket = entity != nullptr ? entity->SpeedupItem() : nullptr;
    const bool holds = ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr;
    // Tickets count even while the house is not available, as only CurrentCount looks at that.
    return CurrentCount() + (holds ? Game::User->Items->GetCount(ticket->Id, false, 1) : 0);
}

void UserMapObjectSpeedUpHouse::RemoveItem(int count)
{
    // A full house has TimeFull in the past, so the recharge is counted from now; otherwise time
    // already gone would pay for it. Spending 2 charges of 600 seconds at 1000 sets TimeFull to
    // 2200.
    TimeFull = std::max(TimeFull, GameTime::Now()) + OneItemChargeTime * count;
}
