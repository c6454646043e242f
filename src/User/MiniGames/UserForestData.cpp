/*
 * Applies the forest part of a player's record and tells when keys can be had. Contract slots live
 * in the inherited Slots map and are created on first mention.
 */
#include "User/MiniGames/UserForestData.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"

#include <algorithm>

void UserForestData::UpdateForestData(const ServerMiniGameForestPlayer* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->Slot) {
        for (const auto& [id, slot] : *data->Slot) {
            // A known slot is updated in place, and slots the record leaves out are kept.
            AddSlot(id)->Update(&slot);
        }
    }
    FreeKeyTime = data->Free.value_or(FreeKeyTime);
    if (data->FreeItems) {
        FreeItems = *data->FreeItems;
    }
    if (data->BankItems) {
        BankItems = *data->BankItems;
    }
}

std::shared_ptr<UserMiniGameBarigaSlot> UserForestData::AddSlot(int id)
{
    // The lookup inserts a null entry for a new id and it is filled at once, as CanGetKeys calls
    // through each entry without a null check.
    auto& slot = Slots[id];
    if (slot == nullptr) {
        slot = std::make_shared<UserMiniGameBarigaSlot>(this, id);
    }
    return slot;
}

int UserForestData::FreeKeysTimeLeft() const
{
    // The unsigned time is widened to a signed type before subtracting, so a due time 10 seconds
    // past gives -10, then 0, instead of wrapping to a huge wait.
    const auto left = static_cast<float>(static_cast<std::int64_t>(FreeKeyTime) - GameTime::Now());
    return static_cast<int>(std::max(0.0f, left));
}

bool UserForestData::CanGetKeys() const
{
    return std::any_of(Slots.begin(), Slots.end(), [](const auto& entry) { return entry.second->CanRun(false); });
}
