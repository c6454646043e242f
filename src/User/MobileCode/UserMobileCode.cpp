/*
 * Merges partial code records from the server and derives the remaining time from a stored expiry
 * moment; an empty key leaves the held code alone.
 */
#include "User/MobileCode/UserMobileCode.h"

#include "Core/GameTime.h"

#include <algorithm>

std::int64_t UserMobileCode::TimeLeft() const { return std::max<std::int64_t>(_time - GameTime::Now(), 0); }

void UserMobileCode::Update(const std::optional<ServerUser::MobileCodeData>& data)
{
    if (!data) {
        return;
    }
    if (!data->Key.empty()) {
        Code = data->Key;
    }
    if (data->Ttl) {
        _time = *data->Ttl;
    }
}
