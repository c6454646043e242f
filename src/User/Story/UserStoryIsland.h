#pragma once
// One island of the story chapters: its area, its neighbours in chapter order,
// the item it rewards and its state against the island the player is on. The
// chapters set the links and the state; the island only judges whether it can
// be played.

#include <memory>
#include <optional>

class Item;
class UserStory;

enum class StoryIslandState { ComingSoon = 0, Passed = 1, Current = 2, CompleteTimerTick = 3, Locked = 4 };

class UserStoryIsland {
public:
    bool IsPassed() const { return State == StoryIslandState::Passed; }
    bool IsCompleteTimerTick() const { return State == StoryIslandState::CompleteTimerTick; }
    // The current island once the previous one is done with; a finished one while its end timer runs.
    bool CanPlay() const;

    int AreaId = 0;
    int ChapterId = 0;
    bool IsDisabled = false;
    StoryIslandState State = StoryIslandState::Locked;
    // The entity of the speed-up house the island awards when passed.
    std::optional<int> SpeedupHouseId;
    std::shared_ptr<Item> RewardItem;
    UserStoryIsland* Previous = nullptr;
    UserStoryIsland* Next = nullptr;
    ::UserStory* UserStory = nullptr;
};
