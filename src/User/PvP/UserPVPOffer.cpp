#include "User/PvP/UserPVPOffer.h"

#include "Core/GameTime.h"

#include <algorithm>

std::int64_t UserPVPOffer::AirshipTimeLeft() const { return std::max<std::int64_t>(AirshipTimeEnd - GameTime::Now(), 0); }

std::int64_t UserPVPOffer::TimeLeft() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }
