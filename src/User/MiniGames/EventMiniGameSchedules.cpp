/*
 * Turns the typed server dictionary into the plain record list that the base class processes, and
 * narrows the base searches back to mini-game schedules.
 */
#include "User/MiniGames/EventMiniGameSchedules.h"

#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"

#include "engine/json/OrderedMap.h"

void EventMiniGameSchedules::Update(const engine::json::OrderedMap<int, ServerMiniGameSchedule>* data)
{
    if (data == nullptr) {
        return;
    }
    // The list points into `data` and copies no schedule, so it is valid only as long as the
    // dictionary.
    EventSchedule::Records records;
    records.reserve(data->size());
    for (const auto& [id, record] : *data) {
        records.emplace_back(id, &record);
    }
    Update(&records);
}

std::shared_ptr<EventMiniGameSchedule> EventMiniGameSchedules::GetNearestSchedule() const
{
    // The unchecked cast holds because ScheduleFactory creates nothing but EventMiniGameSchedule.
    return std::static_pointer_cast<EventMiniGameSchedule>(EventSchedules::GetNearestSchedule());
}

std::shared_ptr<EventMiniGameSchedule> EventMiniGameSchedules::GetFirstActiveSchedule() const
{
    return std::static_pointer_cast<EventMiniGameSchedule>(EventSchedules::GetFirstActiveSchedule());
}

std::shared_ptr<EventSchedule> EventMiniGameSchedules::ScheduleFactory(int id, const ServerSchedule* data) const
{
    return std::make_shared<EventMiniGameSchedule>(id, data);
}
