/*
 * Measures a cup count against one threshold and takes its reward. The count comes from the owning
 * pass, as it is now or as last viewed, and the span starts at the count of the threshold before,
 * which is found through the pass by id. GetProgress does the measuring, and the state is read
 * from it together with the Rewarded mark. Taking a reward first takes those it depends on, then
 * sends the request, sets the mark and notifies the pass.
 */
#include "User/Estate2/EstateBattlePassThreshold.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Estate/Estate2BattlePathGetReward.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateBattlePassThreshold.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "User/Estate2/UserEstate2Battlepass.h"

#include <algorithm>
#include <functional>
#include <memory>

EstateBattlePassThreshold::EstateBattlePassThreshold(int id, UserEstate2Battlepass& parent) : BattlePass(parent), Id(id)
{
}

void EstateBattlePassThreshold::Update(const ServerEstateBattlePassThreshold& record)
{
    Count = record.Count;
    // A list missing from the record becomes empty, so rewards from an earlier record don't
    // linger.
    EntityReward = record.EntityReward.value_or(std::vector<EntityCount>{});
    ItemsReward = record.ItemsReward.value_or(std::vector<ItemCount>{});
    HiddenItemsReward = record.HiddenItemsReward.value_or(std::vector<ItemCount>{});
    RewardIcon = record.RewardIcon;
    OverrideName = record.OverrideName;
    OverrideDesc = record.OverrideDesc;
    GoToFarm = record.GoToFarm;
}

EstateBattlePassThreshold* EstateBattlePassThreshold::PrevThreshold() const
{
    return isFirstThreshold() ? nullptr : BattlePass.Threshold(Id - 1);
}

EstateBattlePassThreshold* EstateBattlePassThreshold::NextThreshold() const { return BattlePass.Threshold(Id + 1); }

bool EstateBattlePassThreshold::isLastThreshold() const
{
    // Ids equal positions in the pass's list, so with 5 thresholds the last has id 4.
    return Id >= static_cast<int>(BattlePass.Thresholds.size()) - 1;
}

int EstateBattlePassThreshold::PrevCount() const
{
    const EstateBattlePassThreshold* previous = PrevThreshold();
    return previous != nullptr ? previous->Count : 0;
}

float EstateBattlePassThreshold::GetProgress(bool lastViewed) const
{
    const int count = lastViewed ? BattlePass.LastViewedCount() : BattlePass.CommonCount();
    const int previous = PrevCount();
    // No cups means no progress, even for a first threshold with a count of 0, which the checks
    // below would report as reached.
    if (count == 0) {
        return 0.0f;
    }
    // Passing its own count reaches a threshold, even one listed below the one before.
    if (count > Count) {
        return 1.0f;
    }
    if (count < previous) {
        return 0.0f;
    }
    // A threshold no higher than the one before has no span to divide: reached or not.
    if (Count <= previous) {
        // Equal counts would make the division below divide by zero: with both at 10, a count of
        // 10 gives 1.
        return count >= Count ? 1.0f : 0.0f;
    }
    // With 10 before and 30 here, a count of 15 gives 5 / 20 = 0.25, and 30 gives exactly 1, so
    // meeting the count is enough.
    return static_cast<float>(count - previous) / static_cast<float>(Count - previous);
}

int EstateBattlePassThreshold::GetProgressCount(bool lastViewed) const
{
    const int count = lastViewed ? BattlePass.LastViewedCount() : BattlePass.CommonCount();
    if (count == 0) {
        return 0;
    }
    // Past the threshold the whole span is returned, so extra cups don't show: from 10 to 30, a
    // count of 45 gives 20.
    return count > Count ? NeedProgressCount() : count - PrevCount();
}

EstateBattlePassThresholdState EstateBattlePassThreshold::GetState(bool lastViewed) const
{
    // The mark wins over the count, so a taken threshold is completed whatever the cups, in the
    // last viewed state too.
    if (Rewarded) {
        return EstateBattlePassThresholdState::Completed;
    }
    return GetProgress(lastViewed) >= 1.0f ? EstateBattlePassThresholdState::TakeReward
                                           : EstateBattlePassThresholdState::Locked;
}

std::optional<std::string> EstateBattlePassThreshold::Name() const
{
    return RewardText(OverrideName, [](const Entity& entity) { return entity.Name(); },
        [](const Item& item) { return item.Name(); });
}

std::optional<std::string> EstateBattlePassThreshold::Hint() const
{
    return RewardText(OverrideDesc, [](const Entity& entity) { return entity.Description(); },
        [](const Item& item) { return item.GetDescNeedFor(); });
}

std::optional<std::string> EstateBattlePassThreshold::RewardText(const std::string& overrideKey,
    const std::function<std::string(const Entity&)>& ofEntity, const std::function<std::string(const Item&)>& ofItem) const
{
    if (!overrideKey.empty()) {
        return Game::Localize(overrideKey);
    }
    // Only the first object is used, and it shuts out the items: when its entity is null the
    // result is none, not an item's text.
    if (!EntityReward.empty()) {
        const std::shared_ptr<Entity> entity = EntityReward.front().Entity();
        return entity != nullptr ? std::optional<std::string>(ofEntity(*entity)) : std::nullopt;
    }
    if (!ItemsReward.empty()) {
        const std::shared_ptr<Item> item = ItemsReward.front().GetItem();
        return item != nullptr ? std::optional<std::string>(ofItem(*item)) : std::nullopt;
    }
    return std::nullopt;
}

std::vector<EstateBattlePassThreshold*> EstateBattlePassThreshold::Requirements() const
{
    std::vector<EstateBattlePassThreshold*> required;
    const std::shared_ptr<Entity> first = EntityReward.empty() ? nullptr : EntityReward.front().Entity();
    const std::shared_ptr<Entity> parent = first != nullptr ? first->GetParentEntity() : nullptr;
    if (parent == nullptr) {
        return required;
    }
    // Looks only at ids below this one, so requirements run downwards and the recursion in
    // GetReward ends.
    for (int id = 0; id < Id; ++id) {
        EstateBattlePassThreshold* earlier = BattlePass.Threshold(id);
        if (earlier == nullptr) {
            continue;
        }
        const bool givesParent = std::any_of(earlier->EntityReward.begin(), earlier->EntityReward.end(),
            [&parent](const EntityCount& reward) { return reward.EntityId == parent->Id; });
        if (givesParent) {
            required.push_back(earlier);
        }
    }
    return required;
}

void EstateBattlePassThreshold::GetReward()
{
    for (EstateBattlePassThreshold* earlier : Requirements()) {
        // Keeps a shared requirement from being requested twice: if both this threshold and 3 need
        // 1, then 1 is taken first and 3 finds it marked.
        if (!earlier->Rewarded) {
            earlier->GetReward();
        }
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<Estate2BattlePathGetReward>(Id))
            .Catch([](const std::exception_ptr&) {});
    }
    // Set without waiting for the answer and before the pass is notified, so whatever the
    // notification runs already finds this threshold taken.
    Rewarded = true;
    BattlePass.InvokeOnRewardTake(*this);
}
