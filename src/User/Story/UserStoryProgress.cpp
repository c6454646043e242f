/*
 * Works out a location's state on each call from the status, the completion mark and the clock, so
 * it can change without UpdateStatus.
 */
#include "User/Story/UserStoryProgress.h"

#include "User/Story/UserStoryTime.h"

void UserStoryProgress::UpdateStatus(const std::string& status)
{
    Status = status;
    _startMark = true;
}

bool UserStoryProgress::NeedInit() const { return _time.IsAvailable() && (Status.empty() || Status == STATUS_END); }

bool UserStoryProgress::IsActiveIsland() const { return !_completeMark && _time.HaveStarted() && Status == STATUS_ACTIVE; }

bool UserStoryProgress::IsCompleteTimerTick() const
{
    return IsActiveIsland() && _time.HaveEndTime() && _time.TimeLeftToEnd() > 0;
}

bool UserStoryProgress::IsNeedToClose() const
{
    return IsActiveIsland() && _time.HaveEndTime() && _time.TimeLeftToEnd() == 0;
}

bool UserStoryProgress::IsComplete() const
{
    // The mark outranks time and status: a marked location is complete even while its status is
    // "active".
    if (_completeMark) {
        return true;
    }
    if (!_time.HaveStarted()) {
        return false;
    }
    return Status == STATUS_END;
}
