/*
 * Keeps the free and premium reward rows of a party's pass and takes their rewards. Update merges
 * server records into the rows; a row's index is its identity both in those records and in the
 * commands sent back. Taking a reward queues a command and at once shows the reward and marks it
 * taken locally, without waiting for the answer. The premium state and the offer id come from
 * Party, which may be null.
 */
#include "User/Offers/Party/BattlePass.h"

#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeIdolRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyPremiumPassTakeRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/Party/BattlePassData.h"
#include "Network/Queries/ServerObjects/Offers/Party/BattlePassIdol.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCountExtension.h"
#include "UI/DropController.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

// Sent without waiting: a failure is swallowed here, and what the caller has already changed
// locally is not rolled back.
void QueuePassCommand(std::shared_ptr<IOperation> operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

void AddToPlayer(const std::vector<ItemCount>& items)
{
    if (Game::User != nullptr && Game::User->Items != nullptr && !items.empty()) {
        Game::User->Items->AddItems(items);
    }
}

void FlyEntities(const std::vector<EntityCount>& entities)
{
    DropController* drops = DropController::Instance();
    if (drops == nullptr) {
        return;
    }
    // Entities that cannot be resolved are left out, and the drop is not started when none remain.
    std::vector<std::shared_ptr<Entity>> shown;
    for (const EntityCount& entity : entities) {
        if (auto known = entity.Entity()) {
            shown.push_back(std::move(known));
        }
    }
    if (!shown.empty()) {
        drops->DropEntities(shown);
    }
}

// A row shows its first item, added and flown in, or else its entities.
template <class Reward>
void ShowReward(const Reward& reward)
{
    // An empty item list counts as no items, so such a row falls through to its entities.
    if (reward.Items && !reward.Items->empty()) {
        const ItemCount first = reward.Items->front();
        AddToPlayer({first});
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(first);
        }
    } else if (reward.Entities) {
        FlyEntities(*reward.Entities);
    }
}

void ApplyReward(const std::optional<std::vector<BattlePassReward>>& rewards, std::size_t index, RewardItem& row)
{
    // The reward list may be shorter than the rows; a row beyond its end keeps what it had, as
    // does a row whose entry brings neither items nor entities.
    if (!rewards || index >= rewards->size()) {
        return;
    }
    const BattlePassReward& reward = (*rewards)[index];
    if (reward.Items) {
        row.Items = reward.Items;
    }
    if (reward.Entities) {
        row.Entities = reward.Entities;
    }
}

// `taken` holds row indices and must be set, as it is dereferenced unchecked; Update tests it
// before each call.
bool Lists(const std::optional<std::vector<std::int32_t>>& taken, std::size_t index)
{
    return std::find(taken->begin(), taken->end(), static_cast<std::int32_t>(index)) != taken->end();
}

} // namespace

void BattlePass::Update(const BattlePassData* data)
{
    if (data == nullptr) {
        return;
    }
    // A record with stages starts both lists over with empty pointers, which the loop below fills.
    // Without stages the existing row objects are changed in place, so whoever holds one sees the
    // new values.
    if (data->Stages) {
        Rewards = Rows(data->Stages->size());
        PremRewards = Rows(data->Stages->size());
    }
    // Both lists are walked by one index below, so the premium list has to be as long as the free
    // one.
    PremRewards.resize(Rewards.size());
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        auto free = Rewards[i] != nullptr ? Rewards[i] : std::make_shared<RewardItem>();
        auto premium = PremRewards[i] != nullptr ? PremRewards[i] : std::make_shared<RewardItem>();
        if (data->Stages) {
            free->Stars = premium->Stars = (*data->Stages)[i];
        }
        ApplyReward(data->Rewards, i, *free);
        // A list that is present replaces the flags of all rows: {0, 2} over four rows gives
        // taken, open, taken, open. An absent list leaves the flags alone.
        if (data->TakenRewards) {
            free->IsTaken = Lists(data->TakenRewards, i);
        }
        ApplyReward(data->PremiumRewards, i, *premium);
        if (data->TakenPremiumRewards) {
            premium->IsTaken = Lists(data->TakenPremiumRewards, i);
        }
        Rewards[i] = std::move(free);
        PremRewards[i] = std::move(premium);
    }
    if (data->Stars) {
        Stars.SetValue(*data->Stars);
    }
    if (data->Idol) {
        Idol = std::make_shared<BattlePassIdol>(*data->Idol);
    }
}

std::int32_t BattlePass::GetPassCap() const
{
    // The last row's stars serve as the cap, which relies on the rows being in ascending order;
    // without rows it is 0.
    return !Rewards.empty() && Rewards.back() != nullptr ? Rewards.back()->Stars : 0;
}

// Past the last row the target climbs in idol steps; an idol without a step
// (Max 0 or less) would never get there, so the last row is the target then.
std::int32_t BattlePass::NextStarCount(std::int32_t currentCount) const
{
    std::int64_t highest = 0;
    for (const auto& row : Rewards) {
        if (row == nullptr) {
            continue;
        }
        // The first row above the count wins, so this is the nearest target only while the rows
        // ascend.
        if (row->Stars > currentCount) {
            return row->Stars;
        }
        highest = std::max<std::int64_t>(highest, row->Stars);
    }
    if (Idol != nullptr && Idol->Max > 0 && highest < currentCount) {
        // Rounds the distance past the last row up to whole idol steps. With the last row at 30,
        // Max 15 and a count of 47, (17 + 14) / 15 gives 2 steps, so the target is 30 + 30 = 60.
        highest += (currentCount - highest + Idol->Max - 1) / Idol->Max * Idol->Max;
    }
    // The sum is kept in 64 bits because the rounding up can pass the 32-bit range; the result is
    // capped there.
    return static_cast<std::int32_t>(std::min<std::int64_t>(highest, INT32_MAX));
}

// Returns the pass's own row objects, free ones first, so a Take() on one of them marks the row in
// the pass. Premium rows are included only once the premium pass is bought.
BattlePass::Rows BattlePass::GetUntakenRewards() const
{
    Rows open;
    const auto collect = [this, &open](const Rows& rows) {
        for (const auto& row : rows) {
            if (row != nullptr && row->Stars <= Stars.Value() && !row->IsTaken) {
                open.push_back(row);
            }
        }
    };
    collect(Rewards);
    if (IsPremiumBuyed()) {
        collect(PremRewards);
    }
    return open;
}

void BattlePass::TakeBattlePassReward(int index) { TakeRow(Rewards, index, false); }

void BattlePass::TakeBattlePassPremiumReward(int index) { TakeRow(PremRewards, index, true); }

// Only the index and the row's presence are checked, so the caller has to choose a row that is
// reached and still open.
void BattlePass::TakeRow(const Rows& rows, int index, bool premium)
{
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || rows[index] == nullptr) {
        return;
    }
    const int offerId = Party != nullptr ? Party->Id : 0;
    // The operation takes a free index and a premium index, and the side not meant stays empty.
    // TakeAllRewards leaves both empty.
    QueuePassCommand(premium ? std::make_shared<PartyPremiumPassTakeRewardOperation>(offerId, std::nullopt, index)
                             : std::make_shared<PartyPremiumPassTakeRewardOperation>(offerId, index, std::nullopt));
    RewardItem& row = *rows[index];
    ShowReward(row);
    row.Take();
    // Only a premium take announces the party's change. The event needs a shared pointer, which is
    // obtained from the party's own weak reference.
    if (premium && Party != nullptr && EventController::Instance() != nullptr) {
        EventController::TriggerEvent(PartyEvents::PartyUpdated(
            std::static_pointer_cast<const UserStoryOfferParty>(Party->weak_from_this().lock())));
    }
}

// Returns false with an empty list and sends nothing when no row is open. Otherwise `stuckedItems`
// receives the summed items, which are added to the player but not flown in here; entities are
// flown in row by row.
bool BattlePass::TakeAllRewards(std::vector<ItemCount>& stuckedItems)
{
    stuckedItems.clear();
    // Collected before any row is marked, since Take() would remove rows from this selection.
    const Rows open = GetUntakenRewards();
    if (open.empty()) {
        return false;
    }
    QueuePassCommand(std::make_shared<PartyPremiumPassTakeRewardOperation>(
        Party != nullptr ? Party->Id : 0, std::nullopt, std::nullopt));
    std::vector<ItemCount> gathered;
    for (const auto& row : open) {
        if (row->Items) {
            gathered.insert(gathered.end(), row->Items->begin(), row->Items->end());
        }
        if (row->Entities) {
            FlyEntities(*row->Entities);
        }
        row->Take();
    }
    stuckedItems = ItemCountExtension::SumItemCounts(gathered);
    AddToPlayer(stuckedItems);
    return true;
}

void BattlePass::TakeIdolReward()
{
    if (Idol == nullptr || Idol->Rewards.empty()) {
        return;
    }
    QueuePassCommand(std::make_shared<PartyPremiumPassTakeIdolRewardOperation>(Party != nullptr ? Party->Id : 0));
    // The idol's rewards form a queue: the front one is shown and then removed, so the next call
    // takes the following one. The order matters, because ShowReward reads the entry by reference.
    // A later record with an idol replaces the whole queue.
    ShowReward(Idol->Rewards.front());
    Idol->Rewards.erase(Idol->Rewards.begin());
}

bool BattlePass::IsPremiumBuyed() const { return Party != nullptr && Party->IsPremiumBuyed; }
