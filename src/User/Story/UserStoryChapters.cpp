/*
 * Turns the story section into one chain of islands across all chapters and finds the player's
 * place on it. Update links islands within each chapter, then LinkChapterBorders joins the
 * chapters. CalculateCurrentIsland walks that chain using the progress of each island's story, and
 * stores its result for the two current-island getters. A flat island list is built on demand for
 * the search by reward item.
 */
#include "User/Story/UserStoryChapters.h"

#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "Static/Items/Item.h"
#include "User/Story/UserStory.h"

#include <algorithm>

namespace {

// An island without a story is never done, so the walk stops there. With the flag set, a running
// completion timer or a story due to close counts as done as well as a complete one.
bool IslandIsDone(const UserStoryIsland& island, bool considerTimerIsEnded)
{
    if (island.UserStory == nullptr) {
        return false;
    }
    const UserStoryProgress& progress = island.UserStory->StoryProgress;
    return progress.IsComplete()
        || (considerTimerIsEnded && (progress.IsCompleteTimerTick() || progress.IsNeedToClose()));
}

} // namespace

void UserStoryChapters::Update(const Section* storyAreas)
{
    if (storyAreas == nullptr) {
        return;
    }
    UserStoryChapter* previous = nullptr;
    for (const int id : UserStoryChapter::AscendingKeysOf(*storyAreas)) {
        auto& chapter = All[id];
        if (chapter == nullptr) {
            chapter = std::make_shared<UserStoryChapter>(id, this);
            _addedOrder.push_back(chapter);
        }
        chapter->Update(storyAreas->find(id)->second);
        if (previous != nullptr) {
            previous->SetNext(chapter.get());
            chapter->SetPrevious(previous);
        }
        previous = chapter.get();
    }
    // Has to follow the loop: a border joins one chapter's last island to the next one's first,
    // and both are set by the chapters' own updates.
    LinkChapterBorders();
    const auto first = GetById(1);
    FirstUserStoryChapter = first.get();
    LastUserStoryChapter = previous;
    // The flat list may lack islands just added, so it is dropped and AllIslands rebuilds it when
    // next asked.
    _allIslands.reset();
}

void UserStoryChapters::LinkChapterBorders()
{
    for (const auto& [id, chapter] : All) {
        if (chapter->Previous == nullptr) {
            continue;
        }
        UserStoryIsland* last = chapter->Previous->LastUserStoryIsland;
        UserStoryIsland* first = chapter->FirstUserStoryIsland;
        // A chapter without islands, or without island 1, has no border to cross.
        if (last == nullptr || first == nullptr) {
            continue;
        }
        last->SetNext(first);
        first->SetPrevious(last);
    }
}

std::shared_ptr<UserStoryChapter> UserStoryChapters::GetById(int id) const
{
    const auto found = All.find(id);
    return found != All.end() ? found->second : nullptr;
}

UserStoryIsland* UserStoryChapters::CurrentStoryIsland()
{
    // The calculation stores what it finds, so later calls skip the walk. If it found no island,
    // the cache stays null and the next call tries again.
    return _currentIsland != nullptr ? _currentIsland : CalculateCurrentIsland(true);
}

UserStoryIsland* UserStoryChapters::CurrentFirstNotEndedIsland()
{
    return _firstNotEndedIsland != nullptr ? _firstNotEndedIsland : CalculateCurrentIsland(false);
}

UserStoryIsland* UserStoryChapters::CalculateCurrentIsland(bool considerTimerIsEnded)
{
    if (FirstUserStoryChapter == nullptr) {
        return nullptr;
    }
    const auto& islands = FirstUserStoryChapter->Islands;
    if (islands.empty()) {
        GameLogger::warning("[Story] Chapter 1 has no island to start the story from");
        return nullptr;
    }
    UserStoryIsland* island = islands.begin()->second.get();
    // With islands 1 and 2 done and 3 open, the walk ends on 3. If 3 is disabled or absent, it
    // stays on 2 although that one is done, so a started walk gives an island.
    while (IslandIsDone(*island, considerTimerIsEnded) && island->Next != nullptr && !island->Next->IsDisabled) {
        island = island->Next;
    }
    (considerTimerIsEnded ? _currentIsland : _firstNotEndedIsland) = island;
    return island;
}

const std::vector<std::shared_ptr<UserStoryIsland>>& UserStoryChapters::AllIslands()
{
    // The optional tells a list not built yet from one that is built and empty.
    if (!_allIslands) {
        _allIslands.emplace();
        for (const auto& chapter : _addedOrder) {
            const auto& islands = chapter->IslandsInOrder();
            _allIslands->insert(_allIslands->end(), islands.begin(), islands.end());
        }
    }
    return *_allIslands;
}

std::shared_ptr<UserStoryIsland> UserStoryChapters::GetStoryIslandByItem(const Item& item)
{
    for (const auto& island : AllIslands()) {
        // Compared by item id, not by object. If two islands reward the same item and the first is
        // passed, the search goes on to the second.
        if (island->RewardItem == nullptr || island->RewardItem->Id != item.Id) {
            continue;
        }
        const StoryIslandState state = island->State();
        if (state != StoryIslandState::Passed && state != StoryIslandState::CompleteTimerTick) {
            return island;
        }
    }
    return nullptr;
}
