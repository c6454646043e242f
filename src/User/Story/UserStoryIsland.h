#pragma once
// One story island of the player, as far as the zoo's checks ask: the item it
// rewards and its state against the island the story has reached. The story
// subsystem sets the state; until it is built, nothing makes an island.

#include <memory>

class Item;
class UserStory;

class UserStoryIsland {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_PASSED = 1;
    static constexpr int STATE_CURRENT = 2;
    static constexpr int STATE_COMPLETE_TIMER_TICK = 3;
    static constexpr int STATE_LOCKED = 4;

    bool IsPassed() const { return State == STATE_PASSED; }
    // Its end timer runs.
    bool IsCompleteTimerTick() const { return State == STATE_COMPLETE_TIMER_TICK; }

    std::shared_ptr<Item> RewardItem;
    int State = STATE_DISABLED;
    // None while the island's story is not loaded.
    ::UserStory* UserStory = nullptr;
};
