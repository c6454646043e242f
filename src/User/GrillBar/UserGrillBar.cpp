/*
 * Keeps the order slots by index and answers questions about them by reading the stored records
 * together with the game clock and the player's farm items. Completing an order changes nothing
 * here directly: the server's answer goes through the shared data updater. Speeding up works the
 * other way round, changing the player's items and the slot at once without waiting for the
 * answer.
 */
#include "User/GrillBar/UserGrillBar.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/GrillBar/GrillBarCompleteSlotOperation.h"
#include "Network/Queries/Operations/Api/GrillBar/GrillBarSpeedUpOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBar.h"
#include "Static/Areas/Areas.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Only the first entry of a list is used; a missing list and an empty one both give none, so
// callers need a single check.
std::optional<ItemCount> FirstOf(const std::optional<std::vector<ItemCount>>& items)
{
    return items && !items->empty() ? std::optional<ItemCount>(items->front()) : std::nullopt;
}

QueryManager* GrillBarQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

} // namespace

void UserGrillBar::Update(const ServerGrillBar* record)
{
    if (record == nullptr || !record->Orders || !record->Orders->Slots) {
        return;
    }
    for (const auto& [index, slot] : *record->Orders->Slots) {
        const auto known = Slots.find(index);
        // A new index is stored even without InItems, so a slot can exist while GetInItems returns
        // none for it. For a known index, a record lacking InItems is dropped whole, its cooldown
        // included.
        if (known == Slots.end()) {
            Slots.try_emplace(index, slot);
        } else if (slot.InItems) {
            known->second = slot;
        }
    }
}

// The pointer leads into Slots, so use it at once and don't keep it across an Update.
const ServerGrillBarSlot* UserGrillBar::Slot(int index) const
{
    const auto found = Slots.find(index);
    return found != Slots.end() ? &found->second : nullptr;
}

std::int64_t UserGrillBar::GetSlotCooldown(int index) const
{
    const ServerGrillBarSlot* slot = Slot(index);
    // An end time of 1000 at time 940 gives 60. An unknown slot or one without a cooldown counts
    // as 0, which gives a negative result and so reads as not cooling down.
    return (slot != nullptr ? slot->Cooldown.value_or(0) : 0) - GameTime::Now();
}

std::string UserGrillBar::GetSlotIcon(int index) const
{
    const ServerGrillBarSlot* slot = Slot(index);
    return slot != nullptr ? slot->Icon : std::string();
}

std::optional<ItemCount> UserGrillBar::GetInItems(int index) const
{
    const ServerGrillBarSlot* slot = Slot(index);
    return slot != nullptr ? FirstOf(slot->InItems) : std::nullopt;
}

std::optional<ItemCount> UserGrillBar::GetOutItems(int index) const
{
    const ServerGrillBarSlot* slot = Slot(index);
    return slot != nullptr ? FirstOf(slot->OutItems) : std::nullopt;
}

std::optional<ItemCount> UserGrillBar::GetSpeedUpPrice(int index) const
{
    const ServerGrillBarSlot* slot = Slot(index);
    return slot != nullptr ? FirstOf(slot->SpeedUpPrice) : std::nullopt;
}

std::optional<ItemCount> UserGrillBar::GetNeedItems(int index) const
{
    std::optional<ItemCount> asked = GetInItems(index);
    if (!asked) {
        return std::nullopt;
    }
    const UserItems* items = PlayerItems();
    const int held = items != nullptr ? items->Get(asked->ItemId, Areas::FARM) : 0;
    // With 10 asked and 4 held the result is 6; with 12 held it is 0, not -2. Without player items
    // nothing counts as held, so the full 10 are missing.
    return ItemCount(asked->ItemId, std::max(0, asked->Count - held));
}

int UserGrillBar::GetSlotAddBuyPrice(int index) const
{
    const std::optional<ItemCount> missing = GetNeedItems(index);
    const UserItems* items = PlayerItems();
    return missing && items != nullptr ? items->GetTotalMoney2(*missing) : 0;
}

engine::Promise<void> UserGrillBar::RunSlotContract(int index)
{
    QueryManager* queries = GrillBarQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[UserGrillBar] There is no request manager to send the order")));
    }
    return queries->RequestPromise(std::make_shared<GrillBarCompleteSlotOperation>(index), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

bool UserGrillBar::SpeedUpSlot(int index)
{
    const auto found = Slots.find(index);
    if (found == Slots.end()) {
        return false;
    }
    ServerGrillBarSlot& slot = found->second;
    // A slot without a price yields an empty list. The list is a copy, so the check and the
    // removal below work on the same items.
    const std::vector<ItemCount> price = slot.SpeedUpPrice.value_or(std::vector<ItemCount>{});
    // This must come before the request and the removal, since returning false promises that
    // nothing was sent or taken.
    if (Game::Checks != nullptr && !Game::Checks->EnoughItems(price, 1, Areas::FARM, true)) {
        return false;
    }
    if (QueryManager* queries = GrillBarQueries()) {
        // The empty handler swallows a failed request; the steps below run regardless of its
        // outcome.
        queries->MultiRequest(std::make_shared<GrillBarSpeedUpOperation>(index)).Catch([](const std::exception_ptr&) {});
    }
    if (UserItems* items = PlayerItems()) {
        items->RemoveItems(price, Areas::FARM);
    }
    slot.ResetCD();
    return true;
}
