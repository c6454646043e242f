/*
 * Decides whether a reward step is due, from its needed score, its two rewards and their taken
 * flags. Update merges the free and premium parts through ApplyPart; the checks then combine those
 * fields with the room's score and its premium pass, which are read afresh on each call.
 */
#include "User/MiniGames/MiniGameThreshold.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameThreshold.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/MiniGameThresholds.h"

namespace {

// Gives null while the static data is not loaded.
std::shared_ptr<Entity> ThresholdEntityOf(int id)
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(id) : nullptr;
}

// Writes the part's items, entity and taken flag into the given fields.
void ApplyPart(const ServerMiniGameThreshold& part, std::vector<ItemCount>& items, std::shared_ptr<Entity>& entity,
    bool& taken)
{
    // An absent key leaves its field alone, while a present but empty list clears the items. A
    // present entity id that finds nothing replaces the old entity with null.
    if (part.Items) {
        items = *part.Items;
    }
    if (part.EntityId) {
        entity = ThresholdEntityOf(*part.EntityId);
    }
    if (part.End) {
        taken = *part.End > 0;
    }
}

} // namespace

void MiniGameThreshold::Update(const ServerMiniGameThreshold* thrData, const ServerMiniGameThreshold* prmThrData)
{
    if (thrData != nullptr) {
        NeedScore = thrData->Count.value_or(NeedScore);
        ApplyPart(*thrData, FreeItems, FreeEntity, EndFree);
    }
    if (prmThrData != nullptr) {
        ApplyPart(*prmThrData, PremiumItems, PremiumEntity, EndPremium);
    }
}

bool MiniGameThreshold::CanOpenByCurrentCount() const
{
    // Without a room the score counts as 0, so only a step that needs 0 or less is open.
    return CanOpenThresholdByCount(CurrentMiniGame != nullptr ? CurrentMiniGame->Score() : 0);
}

bool MiniGameThreshold::IsPremiumBought() const
{
    return CurrentMiniGame != nullptr && CurrentMiniGame->Thresholds != nullptr
        && CurrentMiniGame->Thresholds->IsPremiumBought;
}

bool MiniGameThreshold::NeedToFreeOpen() const { return CanOpenByCurrentCount() && HaveFreeReward() && !EndFree; }

bool MiniGameThreshold::NeedToPremiumOpen() const
{
    return IsPremiumBought() && CanOpenByCurrentCount() && HavePremiumReward() && !EndPremium;
}

bool MiniGameThreshold::NeedToOpen(bool checkPremiumBought) const
{
    if (!CanOpenByCurrentCount()) {
        return false;
    }
    const bool free = HaveFreeReward() && !EndFree;
    // With score 50, a needed score of 40, the free reward taken, the premium one waiting and no
    // pass, the result is false with the check and true without it.
    const bool premium = HavePremiumReward() && !EndPremium && (!checkPremiumBought || IsPremiumBought());
    return free || premium;
}

bool MiniGameThreshold::CanComplete() const
{
    // The room's score alone is not enough here: the step must be due and the score item must also
    // be held in the needed amount.
    if (!NeedToOpen(true) || CurrentMiniGame == nullptr || Game::Checks == nullptr) {
        return false;
    }
    const auto item = CurrentMiniGame->ScoreItem();
    if (item == nullptr) {
        return false;
    }
    const ItemCount need(item, NeedScore);
    return Game::Checks->EnoughItems(&need, 1, 0, true, false);
}

bool MiniGameThreshold::needYouGotItemsWindowOnOpen(bool isPremium) const
{
    const std::vector<ItemCount>& items = isPremium ? PremiumItems : FreeItems;
    if (items.empty()) {
        // Only items count, so a reward made of an entity alone gives false.
        return false;
    }
    if (items.size() == 1) {
        const auto item = items.front().GetItem();
        // A single item that cannot be resolved still gets the window; two or more items get it
        // whatever their kind.
        return item == nullptr || !item->IsNeedToDrop;
    }
    return true;
}
