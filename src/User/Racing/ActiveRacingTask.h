#pragma once
// A race task a community member took, as the HUD reads it: its progress, its
// score and its end state. The competitions model fills it from the race data
// and draws its name and icon; until then a task has neither.

#include <string>

namespace engine {
class RectTransform;
}

class ActiveRacingTask {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_COMPLETE = 1;
    static constexpr int STATE_REMOVED = -1;
    static constexpr int STATE_FAILED = -2;

    virtual ~ActiveRacingTask() = default;

    int Id = 0;
    int Progress = 0;
    int Count = 0;
    int Award = 0;
    // The bonus share of the award, in percent.
    int Extra = 0;
    int State = STATE_NORMAL;

    bool IsNormal() const { return State == STATE_NORMAL; }
    bool IsComplete() const { return State == STATE_COMPLETE; }
    bool IsRemoved() const { return State == STATE_REMOVED; }
    bool IsFailed() const { return State == STATE_FAILED; }
    // The count is reached while the task is still running.
    bool CanComplete() const { return IsNormal() && Progress >= Count; }
    // Extra percent of the award, rounded half to even.
    int GetBonus() const;

    // The task's short name.
    virtual std::string GetNomenclature() const { return {}; }
    // Draws the task's icon into the rectangle.
    virtual void GetIcon(engine::RectTransform& /*container*/) const {}
};
