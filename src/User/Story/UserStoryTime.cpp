/*
 * Answers whether a story location is open, from its start, its end and the player's level. The
 * clock is read on every call, so answers change between updates.
 */
#include "User/Story/UserStoryTime.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryTime.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

// A past time and an unset one both give 0: at now 1000, 1300 gives 300 and 900 gives 0. Check
// HaveEndTime before taking 0 for ended.
std::int64_t StoryTimeLeft(std::int64_t time) { return std::max<std::int64_t>(time - GameTime::Now(), 0); }

} // namespace

void UserStoryTime::Update(const ServerStoryTime& record)
{
    StartTime = record.StartTime.value_or(StartTime);
    EndTime = record.EndTime.value_or(EndTime);
    ComingSoonTime = record.ComingSoonTime.value_or(ComingSoonTime);
    if (record.EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        RewardEntity = Game::Static->Entities->Get(*record.EntityId);
    }
    InitLevel = record.InitLevel.value_or(InitLevel);
    Type = record.Type.value_or(Type);
    SubType = record.SubType.value_or(SubType);
}

std::int64_t UserStoryTime::TimeLeftToEnd() const { return StoryTimeLeft(EndTime); }

std::int64_t UserStoryTime::TimeLeftToStart() const { return StoryTimeLeft(StartTime); }

std::int64_t UserStoryTime::TimeLeftToComingSoon() const { return StoryTimeLeft(ComingSoonTime); }

bool UserStoryTime::HaveLevel() const
{
    const UserData* user = Game::User.get();
    if (user == nullptr) {
        return false;
    }
    // A player without a level counts as level 0.
    return (user->Level != nullptr ? user->Level->Id : 0) >= InitLevel;
}

bool UserStoryTime::IsAvailable() const
{
    if ((HaveStartTime() && !HaveStarted()) || !HaveLevel()) {
        return false;
    }
    // At the exact end second the time left is 0, so the location is already closed.
    return !HaveEndTime() || TimeLeftToEnd() > 0;
}
