#pragma once
// The task indicator's view of the player's race task: shown while the task
// runs or is done, it counts the task's progress and raises the centre notice
// when the task reaches its count, is removed or fails.

#include "UI/HUD/HudTaskIndicatorView.h"

#include <memory>

class ActiveRacingTask;

class HudTaskIndicatorViewRacing : public HudTaskIndicatorView {
public:
    void OnUpdate() override;
    // None lets go of a task that was removed or failed.
    void SetTask(std::shared_ptr<ActiveRacingTask> currentTask);
    const std::shared_ptr<ActiveRacingTask>& Task() const { return _task; }

private:
    void Complete(int taskId);

    std::shared_ptr<ActiveRacingTask> _task;
};
