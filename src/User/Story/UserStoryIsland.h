#pragma once
// One island of the story chapters: the area that plays it, its neighbours in
// the story's sequence (across chapter borders), the item it rewards, and its
// state on the story map against the island the current player is on.

#include <memory>
#include <optional>
#include <string>

class Item;
class UserStory;
class UserStoryChapter;
struct ServerStoryIsland;

class UserStoryIsland {
public:
    enum class StoryIslandState { ComingSoon = 0, Passed = 1, Current = 2, CompleteTimerTick = 3, Locked = 4 };

    UserStoryIsland(int id, ::UserStoryChapter* chapter) : Id(id), UserStoryChapter(chapter) {}

    // Each member only when the record carries it; "id" links the island and its location both ways.
    void Update(const ServerStoryIsland& record);
    void SetPrevious(UserStoryIsland* island) { Previous = island; }
    void SetNext(UserStoryIsland* island) { Next = island; }

    std::string Title() const;
    std::string IconAddressableName() const;
    // Computed on every read from the progress records and the time.
    StoryIslandState State() const;
    bool IsPassed() const { return State() == StoryIslandState::Passed; }
    bool IsCurrent() const { return State() == StoryIslandState::Current; }
    bool IsCompleteTimerTick() const { return State() == StoryIslandState::CompleteTimerTick; }
    bool IsLocked() const { return State() == StoryIslandState::Locked; }
    // The current island once the previous one is done with; a finished one while its end timer runs.
    bool CanPlay() const;

    int Id;
    int AreaId = 0;
    bool IsDisabled = false;
    std::shared_ptr<Item> RewardItem;
    // The speed-up house the island awards when passed.
    std::optional<int> SpeedupHouseId;
    std::string Icon;
    std::string TitleKey;
    UserStoryIsland* Previous = nullptr;
    UserStoryIsland* Next = nullptr;
    ::UserStory* UserStory = nullptr;
    ::UserStoryChapter* UserStoryChapter;

private:
    StoryIslandState StateInChapterOf(const UserStoryIsland& current) const;
};

using StoryIslandState = UserStoryIsland::StoryIslandState;
