/*
 * Judges a community help request against the game clock and merges newly received times into it.
 */
#include "User/Wishes/UserWishAlarm.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishAlarm.h"

#include <algorithm>

// With EndTime 0 the first test fails, so a request without an end does not count as ended.
bool UserWishAlarm::IsEnded() const { return EndTime >= 1 && GameTime::Now() >= EndTime; }

std::int64_t UserWishAlarm::TimeLeftToEnd() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }

void UserWishAlarm::Update(const ServerUserWishAlarm& record)
{
    CreateTime = record.CreateTime.value_or(CreateTime);
    EndTime = record.EndTime.value_or(EndTime);
}
