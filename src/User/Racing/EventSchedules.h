#pragma once
// The player's race schedules. The competitions model fills them; until it
// does there is no running schedule.

#include <memory>

class EventSchedule;

class EventSchedules {
public:
    virtual ~EventSchedules() = default;

    // The first schedule running now, or none.
    virtual std::shared_ptr<EventSchedule> GetFirstActiveSchedule() const { return nullptr; }
    // The schedule that starts next and has not started yet, or none.
    virtual std::shared_ptr<EventSchedule> GetNearestSchedule() const { return nullptr; }
};
