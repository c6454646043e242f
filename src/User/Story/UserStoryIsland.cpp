#include "User/Story/UserStoryIsland.h"

#include "User/Story/UserStory.h"

bool UserStoryIsland::CanPlay() const
{
    if (IsDisabled || UserStory == nullptr || !UserStory->Time.IsAvailable()) {
        return false;
    }
    if (State == StoryIslandState::CompleteTimerTick) {
        return true;
    }
    if (State != StoryIslandState::Current) {
        return false;
    }
    return Previous == nullptr || Previous->IsPassed() || Previous->IsCompleteTimerTick()
        || (Previous->UserStory != nullptr && Previous->UserStory->StoryProgress.IsNeedToClose());
}
