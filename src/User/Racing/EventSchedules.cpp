/*
 * Keeps the windows in start order, so that the first one passing a test is also the earliest.
 * Both searches share Find, which retries its remembered answer before scanning the list.
 */
#include "User/Racing/EventSchedules.h"

#include <algorithm>

void EventSchedules::Update(const EventSchedule::Records* data)
{
    if (data == nullptr) {
        return;
    }
    for (const auto& [id, record] : *data) {
        if (const auto known = GetById(id)) {
            // Updating in place keeps pointers held elsewhere, and the two remembered answers, on
            // the current times.
            known->Update(record);
        } else {
            All.push_back(ScheduleFactory(id, record));
        }
    }
    // Sorting follows every merge because an update can move a start. Windows with equal starts
    // keep their relative order.
    std::stable_sort(All.begin(), All.end(), [](const auto& a, const auto& b) { return a->StartTime < b->StartTime; });
}

std::shared_ptr<EventSchedule> EventSchedules::GetById(int id) const
{
    const auto found = std::find_if(All.begin(), All.end(), [id](const auto& schedule) { return schedule->Id == id; });
    return found != All.end() ? *found : nullptr;
}

template <class Test>
std::shared_ptr<EventSchedule> EventSchedules::Find(
    const std::vector<std::shared_ptr<EventSchedule>>& all, std::shared_ptr<EventSchedule>& cache, Test test)
{
    // The remembered window is tested again on each call, since the clock alone can end its match.
    if (cache != nullptr && test(*cache)) {
        return cache;
    }
    const auto found = std::find_if(all.begin(), all.end(), [&test](const auto& schedule) { return test(*schedule); });
    if (found == all.end()) {
        return nullptr;
    }
    cache = *found;
    return cache;
}

std::shared_ptr<EventSchedule> EventSchedules::GetNearestSchedule() const
{
    // A window starting this very second has 0 seconds left and is no longer upcoming; IsActive
    // covers it from then on.
    return Find(All, _lastNearestSchedule, [](const EventSchedule& schedule) { return schedule.TimeLeftToStart() > 0; });
}

std::shared_ptr<EventSchedule> EventSchedules::GetFirstActiveSchedule() const
{
    return Find(All, _lastActiveSchedule, [](const EventSchedule& schedule) { return schedule.IsActive(); });
}

std::shared_ptr<EventSchedule> EventSchedules::ScheduleFactory(int id, const ServerSchedule* data) const
{
    return std::make_shared<EventSchedule>(id, data);
}
