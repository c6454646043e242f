#pragma once
// The windows of a mini-game or party event: mini-game schedules, which the
// searches hand back as such.

#include "User/Racing/EventMiniGameSchedule.h"
#include "User/Racing/EventSchedules.h"

struct ServerMiniGameSchedule;

namespace engine::json {
template <class Key, class Mapped>
class OrderedMap;
}

class EventMiniGameSchedules : public EventSchedules {
public:
    using EventSchedules::Update;
    // The "time" dictionary of the event's section.
    void Update(const engine::json::OrderedMap<int, ServerMiniGameSchedule>* data);

    std::shared_ptr<EventMiniGameSchedule> GetNearestSchedule() const;
    std::shared_ptr<EventMiniGameSchedule> GetFirstActiveSchedule() const;

protected:
    std::shared_ptr<EventSchedule> ScheduleFactory(int id, const ServerSchedule* data) const override;
};
