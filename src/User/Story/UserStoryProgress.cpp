#include "User/Story/UserStoryProgress.h"

#include "User/Story/UserStoryTime.h"

bool UserStoryProgress::NeedInit() const { return _time.IsAvailable() && (Status.empty() || Status == STATUS_END); }

bool UserStoryProgress::IsActiveIsland() const { return !_completeMark && _time.IsStarted() && Status == STATUS_ACTIVE; }

bool UserStoryProgress::IsNeedToClose() const
{
    return IsActiveIsland() && _time.HaveEndTime() && _time.TimeLeftToEnd() == 0;
}
