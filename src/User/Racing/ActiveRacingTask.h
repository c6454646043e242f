#pragma once
// A race task a community member took: its progress and its outcome. The
// outcome flags only ever turn on; failure is also read afresh from the clock,
// so a task fails the moment its time runs out short of its count.

#include "User/Racing/RacingTask.h"

struct ServerRaceTask;

class ActiveRacingTask : public RacingTask {
public:
    // `extra` is the member's animal bonus in percent, fixed when the task is made.
    ActiveRacingTask(int id, std::weak_ptr<RacingCommunity> community, std::string uid, int extra);

    void Update(const ServerRaceTask* record);

    bool IsAvailableByTime() const override { return true; }
    std::string GetTimeLeftString() const override;
    // Complete wins over removed, removed over failed.
    int State() const override;
    void SetState(int state) override;
    // `Extra` percent of the award, rounded half to even.
    int GetBonus() const override;

    bool IsActive() const { return wasActive; }
    // The count is reached while the task still runs.
    bool CanComplete() const { return Progress >= Count && IsNormal(); }
    // Marks the task done and tells the server.
    void MakeComplete();
    void MakeFail() { SetState(STATE_FAILED); }

    int Extra = 0;

private:
    bool TimedOut() const;

    bool _isRemoved = false;
    bool _isFailed = false;
    bool _isSuccess = false;
    bool wasActive = false;
};
