#pragma once
// One of the twelve slots of a community's race task board. A flower task
// (with a relay) is shared by the whole community and ends at its relay time.

#include "User/Racing/RacingTask.h"

struct ServerRaceTask;

class NewRacingTask : public RacingTask {
public:
    using RacingTask::RacingTask;

    void Update(const ServerRaceTask& record);
    // An available flower task counts down to its relay time.
    std::string GetTimeLeftString() const override;
    // Empties the slot.
    void ClearTasks();
};
