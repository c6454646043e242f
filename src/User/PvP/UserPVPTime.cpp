#include "User/PvP/UserPVPTime.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include <algorithm>

UserPVPTime::UserPVPTime(const ServerSchedule& record) { Refresh(record); }

void UserPVPTime::Refresh(const ServerSchedule& record)
{
    Id = record.Id.value_or(Id);
    StartTime = record.StartTime.value_or(StartTime);
    EndTime = record.EndTime.value_or(EndTime);
    Type = record.Type.value_or(Type);
}

std::int64_t UserPVPTime::TimeLeftToStart() const { return std::max<std::int64_t>(StartTime - GameTime::Now(), 0); }

std::int64_t UserPVPTime::TimeLeftToEnd() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }

std::shared_ptr<UserPVPTime> UserPVPTime::NextOf(const std::vector<std::shared_ptr<UserPVPTime>>& times)
{
    const auto running = std::find_if(times.begin(), times.end(), [](const auto& window) {
        return window->TimeLeftToStart() == 0 && window->TimeLeftToEnd() > 0;
    });
    if (running != times.end()) {
        return *running;
    }
    const auto coming = std::find_if(times.begin(), times.end(), [](const auto& window) {
        return window->TimeLeftToStart() >= 1 && window->TimeLeftToEnd() > 0;
    });
    return coming != times.end() ? *coming : nullptr;
}
