#include "User/MiniGames/EventMiniGameSchedules.h"

#include "User/Racing/EventMiniGameSchedule.h"

std::shared_ptr<EventMiniGameSchedule> EventMiniGameSchedules::GetFirstActiveSchedule() const
{
    for (const auto& schedule : All) {
        if (schedule != nullptr && schedule->TimeLeftToStart() < 1 && schedule->TimeLeft() >= 1) {
            return schedule;
        }
    }
    return nullptr;
}

std::shared_ptr<EventMiniGameSchedule> EventMiniGameSchedules::GetNearestSchedule() const
{
    std::shared_ptr<EventMiniGameSchedule> nearest;
    for (const auto& schedule : All) {
        if (schedule != nullptr && schedule->TimeLeftToStart() >= 1
            && (nearest == nullptr || schedule->TimeLeftToStart() < nearest->TimeLeftToStart())) {
            nearest = schedule;
        }
    }
    return nearest;
}
