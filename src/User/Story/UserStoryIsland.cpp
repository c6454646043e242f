/*
 * Places an island on the story map by comparing it with the island the player is on: first by
 * chapter, then by progress and Id within the chapter. Update ties the island to its location,
 * whose progress and times State and CanPlay read. Until a record with an id has made that link,
 * progress tests are false and the island cannot be played.
 */
#include "User/Story/UserStoryIsland.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryChapters.h"
#include "User/UserData.h"

namespace {

const UserStoryProgress* ProgressOf(const UserStoryIsland& island)
{
    return island.UserStory != nullptr ? &island.UserStory->StoryProgress : nullptr;
}

bool ProgressHolds(const UserStoryIsland& island, bool (UserStoryProgress::*test)() const)
{
    const UserStoryProgress* progress = ProgressOf(island);
    // An island without a location fails whichever test is passed in, so callers need no null
    // check of their own.
    return progress != nullptr && (progress->*test)();
}

const UserStoryIsland* CurrentIslandOfPlayer()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->UserStories != nullptr ? user->UserStories->Chapters.CurrentStoryIsland() : nullptr;
}

} // namespace

void UserStoryIsland::Update(const ServerStoryIsland& record)
{
    if (record.Id) {
        // The record's id is the area, not the island's own Id; that one comes from the
        // constructor and orders islands within a chapter. An island with a chapter needs the
        // chapter's Chapters set before this runs.
        AreaId = *record.Id;
        UserStories* stories = UserStoryChapter != nullptr ? UserStoryChapter->Chapters->UserStories : nullptr;
        UserStory = stories != nullptr ? &stories->GetLocationById(AreaId) : nullptr;
        if (UserStory != nullptr) {
            UserStory->SetUserStoryIsland(this);
        }
    }
    IsDisabled = record.IsDisabled.value_or(IsDisabled);
    if (record.Reward && Game::Static != nullptr && Game::Static->Items != nullptr) {
        RewardItem = Game::Static->Items->Get(*record.Reward);
    }
    if (record.SpeedupHouse) {
        SpeedupHouseId = record.SpeedupHouse;
    }
    Icon = record.Icon.value_or(Icon);
    TitleKey = record.Title.value_or(TitleKey);
}

std::string UserStoryIsland::Title() const { return Game::Localize(TitleKey); }

std::string UserStoryIsland::IconAddressableName() const
{
    if (!Icon.empty()) {
        return "StoryMap/icons/" + Icon;
    }
    const int chapterId = UserStoryChapter != nullptr ? UserStoryChapter->Id : 0;
    // Without an icon of its own the name is built from the ids: chapter 2 and island 5 give
    // "StoryMap/icons/island_icon_2_5".
    return "StoryMap/icons/island_icon_" + std::to_string(chapterId) + "_" + std::to_string(Id);
}

UserStoryIsland::StoryIslandState UserStoryIsland::State() const
{
    // Comes first, so a disabled island is ComingSoon whatever its progress or place.
    if (IsDisabled) {
        return StoryIslandState::ComingSoon;
    }
    const UserStoryIsland* current = CurrentIslandOfPlayer();
    if (current == nullptr) {
        return StoryIslandState::Locked;
    }
    const int chapter = UserStoryChapter != nullptr ? UserStoryChapter->Id : 0;
    const int currentChapter = current->UserStoryChapter != nullptr ? current->UserStoryChapter->Id : 0;
    // Chapters compare by Id, a missing one as 0. An island of an earlier chapter is Passed
    // whatever its own status, unless its end timer still runs.
    if (chapter < currentChapter) {
        return ProgressHolds(*this, &UserStoryProgress::IsCompleteTimerTick) ? StoryIslandState::CompleteTimerTick
                                                                             : StoryIslandState::Passed;
    }
    if (chapter > currentChapter) {
        return StoryIslandState::Locked;
    }
    return StateInChapterOf(*current);
}

UserStoryIsland::StoryIslandState UserStoryIsland::StateInChapterOf(const UserStoryIsland& current) const
{
    // Must precede the Id test: with the current island at 5, island 4 would otherwise be Passed
    // while its end timer is still running.
    if (ProgressHolds(*this, &UserStoryProgress::IsCompleteTimerTick)) {
        return StoryIslandState::CompleteTimerTick;
    }
    // Completion also applies to the current island itself, which is then Passed rather than
    // Current.
    if (ProgressHolds(*this, &UserStoryProgress::IsComplete) || Id < current.Id) {
        return StoryIslandState::Passed;
    }
    return Id == current.Id ? StoryIslandState::Current : StoryIslandState::Locked;
}

bool UserStoryIsland::CanPlay() const
{
    if (IsDisabled || UserStory == nullptr || !UserStory->Time.IsAvailable()) {
        return false;
    }
    const StoryIslandState state = State();
    if (state != StoryIslandState::Current) {
        return state == StoryIslandState::CompleteTimerTick;
    }
    if (Previous == nullptr) {
        return true;
    }
    const StoryIslandState previous = Previous->State();
    // The last test matters for a disabled previous island: its state is ComingSoon, yet it lets
    // this one open once its end time has run out.
    return previous == StoryIslandState::Passed || previous == StoryIslandState::CompleteTimerTick
        || ProgressHolds(*Previous, &UserStoryProgress::IsNeedToClose);
}
