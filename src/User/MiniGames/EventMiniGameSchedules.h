#pragma once
// The schedules of one mini-game event. The mini-game model fills them from
// the server's schedules; until it does there are none.

#include <memory>
#include <vector>

class EventMiniGameSchedule;

class EventMiniGameSchedules {
public:
    std::vector<std::shared_ptr<EventMiniGameSchedule>> All;

    // The first schedule, in list order, running now, or none.
    std::shared_ptr<EventMiniGameSchedule> GetFirstActiveSchedule() const;
    // The schedule starting soonest among those not started, or none.
    std::shared_ptr<EventMiniGameSchedule> GetNearestSchedule() const;
};
