#pragma once
// One event's time windows, sorted by start time. Windows are never removed,
// so a schedule taken from the list stays valid as long as the list. The two
// searches keep their last answer while it still holds, even when a later
// update brings a window that sorts before it.

#include "User/Racing/EventSchedule.h"

#include <memory>
#include <vector>

class EventSchedules {
public:
    virtual ~EventSchedules() = default;

    std::vector<std::shared_ptr<EventSchedule>> All;

    // Updates known windows in place and adds new ones; windows the records
    // no longer name stay. No records change nothing.
    virtual void Update(const EventSchedule::Records* data);

    std::shared_ptr<EventSchedule> GetById(int id) const;
    // The window that starts next, or none.
    std::shared_ptr<EventSchedule> GetNearestSchedule() const;
    // The window running now, or none.
    std::shared_ptr<EventSchedule> GetFirstActiveSchedule() const;

protected:
    virtual std::shared_ptr<EventSchedule> ScheduleFactory(int id, const ServerSchedule* data) const;

private:
    template <class Test>
    static std::shared_ptr<EventSchedule> Find(
        const std::vector<std::shared_ptr<EventSchedule>>& all, std::shared_ptr<EventSchedule>& cache, Test test);

    mutable std::shared_ptr<EventSchedule> _lastNearestSchedule;
    mutable std::shared_ptr<EventSchedule> _lastActiveSchedule;
};
