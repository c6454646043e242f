#include "User/Story/UserStoryTime.h"

#include "Core/GameTime.h"

#include <algorithm>

std::int64_t UserStoryTime::TimeLeftToEnd() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }

bool UserStoryTime::IsStarted() const { return StartTime <= GameTime::Now(); }

bool UserStoryTime::IsAvailable() const { return IsStarted() && (!HaveEndTime() || TimeLeftToEnd() > 0); }
