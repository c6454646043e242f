/*
 * Holds the player's achievements, passes server records on to them and pays out their prizes.
 * Groups owns the objects; All is a flat list of pointers into them, used for searches by id and
 * by rank. A prize is paid locally first: GetReward finds the rank's owner, marks the rank as
 * taken, adds the items and then queues the request. IsEntityPrizeForRank relies on the same
 * counts, so it has to be asked before GetReward.
 */
#include "User/Achievements/UserAchievements.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Achievements/GetAchievementRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"
#include "Static/Achievements/Achievement.h"
#include "Static/Achievements/AchievementGroup.h"
#include "Static/Achievements/AchievementGroups.h"
#include "Static/Drops/Drop.h"
#include "Static/StaticData.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievementGroup.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

// A missing drop or inventory adds nothing, so GetReward can pass either drop without checking it.
void AddDropItems(UserData* user, const std::shared_ptr<Drop>& drop)
{
    if (drop != nullptr && user != nullptr && user->Items != nullptr) {
        user->Items->AddItems(drop->GetItems());
    }
}

} // namespace

UserAchievements::UserAchievements(UserData& user) : User(&user)
{
    // The catalogue has to be loaded before the player is made, or both lists stay empty and later
    // records find no achievement.
    if (Game::Static == nullptr || Game::Static->AchievementGroups == nullptr) {
        return;
    }
    for (const auto& [id, group] : *Game::Static->AchievementGroups->All) {
        if (group == nullptr) {
            continue;
        }
        Groups.push_back(std::make_unique<UserAchievementGroup>(group, User));
        for (const auto& achievement : Groups.back()->All) {
            // Borrowed pointers: they hold only while the groups and their achievements stay in
            // place.
            All.push_back(achievement.get());
        }
    }
}

// Defined here because destroying the unique_ptr members needs the full UserAchievementGroup type,
// which the header only declares.
UserAchievements::~UserAchievements() = default;

void UserAchievements::Update(const engine::json::OrderedMap<int, ServerUserAchievement>* records)
{
    if (records == nullptr) {
        return;
    }
    for (const auto& [id, record] : *records) {
        if (UserAchievement* achievement = GetAchievementById(id)) {
            achievement->Update(record);
        }
    }
}

UserAchievement* UserAchievements::GetAchievementById(int id) const
{
    const auto found = std::find_if(All.begin(), All.end(), [id](const UserAchievement* a) { return a->Achievement->Id == id; });
    return found != All.end() ? *found : nullptr;
}

UserAchievementGroup* UserAchievements::GetGroupById(int id) const
{
    const auto found = std::find_if(Groups.begin(), Groups.end(), [id](const auto& group) { return group->Group->Id == id; });
    return found != Groups.end() ? found->get() : nullptr;
}

bool UserAchievements::CanGetPrize() const
{
    return std::any_of(All.begin(), All.end(), [](UserAchievement* achievement) { return achievement->CompleteRank() != nullptr; });
}

bool UserAchievements::IsEntityPrizeForRank(const UserAchievementRank& rank) const
{
    const UserAchievement* owner = OwnerOf(rank);
    const auto catalogueGroup = owner != nullptr ? owner->Achievement->Group() : nullptr;
    const UserAchievementGroup* group = catalogueGroup != nullptr ? GetGroupById(catalogueGroup->Id) : nullptr;
    const AchievementGroupRank* current = group != nullptr ? group->CurrentRank() : nullptr;
    // True only for the prize that fills the count: with a Count of 10 it holds at 9 taken, but
    // not at 8 or 10. A non-null current rank also means that group is set.
    return current != nullptr && group->Progress() + 1 == current->Count;
}

engine::Promise<void> UserAchievements::GetReward(UserAchievementRank& rank, const AdOptions* adOptions)
{
    const UserAchievement* owner = OwnerOf(rank);
    // A second tap before the screen redraws must not pay the prize again.
    if (owner == nullptr || rank.State != UserAchievementRank::RANK_STATE_COMPLETED) {
        return engine::Promise<void>::Rejected();
    }
    // Marked before anything is paid, so a repeated call fails the state check above. This also
    // raises the group's Progress at once.
    rank.SetPrizeGot();
    AddDropItems(User, rank.Rank->Reward());
    // The extra drop needs both the caller's advert options and an advert in the rank's catalogue
    // record.
    if (adOptions != nullptr && rank.Rank->Advert) {
        AddDropItems(User, rank.Rank->Advert->Reward());
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The result does not wait for the server: a failed request is swallowed here and the
        // promise below resolves either way.
        Game::Network->QueryManager
            ->MultiRequest(std::make_shared<GetAchievementRewardOperation>(rank.Rank->Id, owner->Achievement->Id, adOptions))
            .Catch([](const std::exception_ptr&) {});
    }
    return engine::Promise<void>::Resolved();
}

UserAchievement* UserAchievements::OwnerOf(const UserAchievementRank& rank) const
{
    // Compares addresses, not ids, so the rank must be the very object inside an achievement's
    // Ranks. A copy has no owner, and GetReward would reject it.
    const auto found = std::find_if(All.begin(), All.end(), [&rank](const UserAchievement* achievement) {
        return std::any_of(achievement->Ranks.begin(), achievement->Ranks.end(),
            [&rank](const UserAchievementRank& own) { return &own == &rank; });
    });
    return found != All.end() ? *found : nullptr;
}
