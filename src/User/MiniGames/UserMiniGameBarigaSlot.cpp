/*
 * Runs the timer, price and start check of one contract slot. Update stores what the server sent,
 * and everything else is worked out from those fields and the game clock on each call, so no
 * countdown is kept. TimeLeft is the base: SpeedUp prices it, and CanRun needs it to be 0.
 */
#include "User/MiniGames/UserMiniGameBarigaSlot.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarineSlot.h"
#include "Static/Items/Item.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/UserMiniGameData.h"

#include <algorithm>
#include <cmath>

void UserMiniGameBarigaSlot::Update(const ServerMiniGameSubmarineSlot* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->InItems) {
        InItems = *data->InItems;
    }
    if (data->OutItems) {
        OutItems = *data->OutItems;
    }
    FullSpeedUpPrice = data->Speedup.value_or(FullSpeedUpPrice);
    FullDuration = data->Tm.value_or(FullDuration);
    EndTime = data->ContrTm.value_or(EndTime);
    // Tests which keys are present, not whether values differ, so a repeat of the same data raises
    // the event too. It comes after the writes so that listeners read the new state.
    const bool changed = data->InItems || data->OutItems || data->Speedup || data->Tm || data->ContrTm;
    if (changed && User != nullptr && User->IsCurrentUser()) {
        GlobalMiniGames::TriggerEventOnContractsUpdated(User->Room() != nullptr ? User->Room()->Offer() : nullptr);
    }
}

// A new slot has EndTime 0 and so counts as idle.
std::int64_t UserMiniGameBarigaSlot::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

int UserMiniGameBarigaSlot::SpeedUp() const
{
    const std::int64_t left = TimeLeft();
    if (left <= 0) {
        return 0;
    }
    // A running contract without a known duration costs what a fresh one does.
    if (FullDuration <= 0) {
        return FullSpeedUpPrice;
    }
    // Single precision, as the server prices it: 120 s of 600 at 10 is exactly 2.
    const float share = static_cast<float>(left) / static_cast<float>(FullDuration);
    // Rounded up, so with a price above 0 a running contract costs at least 1: 61 s of 600 at 10
    // is about 1.02 and costs 2.
    return static_cast<int>(std::ceil(share * static_cast<float>(FullSpeedUpPrice)));
}

bool UserMiniGameBarigaSlot::CanRun(bool needOpenBank) const
{
    // The item check comes last because it may open the bank; a slot that is running or waiting
    // for its start command never gets that far.
    return TimeLeft() == 0 && !QuerySent && Game::Checks != nullptr
        && Game::Checks->EnoughItems(InItems, 1, 0, needOpenBank, false);
}

std::vector<ItemCount> UserMiniGameBarigaSlot::MissingInItems() const
{
    std::vector<ItemCount> missing;
    for (const ItemCount& need : InItems) {
        const auto item = need.GetItem();
        // An item that cannot be resolved counts as not owned, so its whole amount is missing.
        const int owned = item != nullptr ? item->UserAmountFromAreaAndMain() : 0;
        // Needing 5 and owning 3 adds an entry of 2; owning 5 or more adds nothing.
        if (need.Count - owned >= 1) {
            missing.emplace_back(need.ItemId, need.Count - owned);
        }
    }
    return missing;
}
