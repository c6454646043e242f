#pragma once
// One member of the community race, as the HUD reads it. The competitions
// model gives the real one with the member's tasks; this one has none.

#include <memory>

class ActiveRacingTask;

class RacingParticipant {
public:
    virtual ~RacingParticipant() = default;

    // The member's first task when it was taken and is still running, else none.
    virtual std::shared_ptr<ActiveRacingTask> GetActiveTask() const { return nullptr; }
};
