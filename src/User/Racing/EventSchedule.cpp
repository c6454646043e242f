/*
 * Merges a window's bounds from server records and measures them against GameTime::Now().
 */
#include "User/Racing/EventSchedule.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include <algorithm>

// The qualified call makes plain that no override runs during construction; a subclass has to
// merge its own fields in its own constructor.
EventSchedule::EventSchedule(int id, const ServerSchedule* data) : Id(id) { EventSchedule::Update(data); }

std::int64_t EventSchedule::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

void EventSchedule::Update(const ServerSchedule* data)
{
    if (data == nullptr) {
        return;
    }
    StartTime = data->StartTime.value_or(StartTime);
    EndTime = data->EndTime.value_or(EndTime);
    Type = data->Type.value_or(Type);
}

std::int64_t EventSchedule::TimeLeftToStart() const { return std::max<std::int64_t>(0, StartTime - GameTime::Now()); }

bool EventSchedule::IsActive() const
{
    const std::int64_t now = GameTime::Now();
    // With a start of 100 and an end of 200 the window is active at 100 and at 199, but not at
    // 200, where TimeLeft() is already 0.
    return StartTime <= now && now < EndTime;
}
