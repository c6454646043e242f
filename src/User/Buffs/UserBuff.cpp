/*
 * Builds running buffs from an item and an absolute end time, and derives the time left from the
 * game clock at each call, so nothing has to tick.
 */
#include "User/Buffs/UserBuff.h"

#include "Core/GameTime.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/ItemCountTime.h"

#include <algorithm>
#include <utility>

std::shared_ptr<UserBuff> UserBuff::Of(const ItemCountTime& itemCount)
{
    auto item = std::dynamic_pointer_cast<ItemBuff>(itemCount.GetItem());
    return item != nullptr ? Of(std::move(item), itemCount.Time) : nullptr;
}

std::shared_ptr<UserBuff> UserBuff::Of(std::shared_ptr<ItemBuff> item, std::int64_t timeEnd)
{
    auto buff = std::make_shared<UserBuff>();
    buff->Update(std::move(item), timeEnd);
    return buff;
}

void UserBuff::Update(std::shared_ptr<ItemBuff> item, std::int64_t timeEnd)
{
    Item = std::move(item);
    TimeEnd = timeEnd;
}

// With an end of 100, a clock at 70 gives 30 and one at 130 gives 0.
std::int64_t UserBuff::TimeLeft() const { return std::max<std::int64_t>(0, TimeEnd - GameTime::Now()); }
