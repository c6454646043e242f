/*
 * Copies a server order record into the needed item, score and prize list, and measures progress
 * by asking the room for its stock on each call, so progress is never stored here.
 */
#include "User/PvP/UserPVPOrder.h"

#include "Network/Queries/ServerObjects/PvP/ServerPvpOrder.h"
#include "User/PvP/UserPVPOffer.h"

#include <algorithm>

void UserPVPOrder::Update(const ServerPvpOrder& record)
{
    // Item, score and prizes are replaced as a whole; a record without a score resets it to 0.
    NeedItem = ItemCount(record.Item, 1);
    Score = record.Score.value_or(0);
    Prize.clear();
    for (const ItemCount& prize : record.Prize.value_or(std::vector<ItemCount>{})) {
        // Prizes of 2, then 3 of one item become a single entry of 5.
        const auto same = std::find_if(
            Prize.begin(), Prize.end(), [&prize](const ItemCount& held) { return held.ItemId == prize.ItemId; });
        if (same != Prize.end()) {
            same->AddCount(prize.Count);
        } else {
            Prize.emplace_back(prize.ItemId, prize.Count);
        }
    }
}

int UserPVPOrder::PrizeCnt(int itemId) const
{
    const auto found
        = std::find_if(Prize.begin(), Prize.end(), [itemId](const ItemCount& held) { return held.ItemId == itemId; });
    return found != Prize.end() ? found->Count : 0;
}

int UserPVPOrder::CurProgress() const
{
    // The zero check also protects the division below.
    if (Offer == nullptr || NeedItem.Count == 0) {
        return 0;
    }
    // Whole division, capped: with 1 needed, a stock of 4 gives 4 and is cut to 1.
    return std::min(1, Offer->ItemCount(NeedItem.ItemId) / NeedItem.Count);
}

int UserPVPOrder::FutureProgress() const
{
    if (Offer == nullptr || NeedItem.Count == 0) {
        return 0;
    }
    return std::min(1, Offer->FutureItemCount(NeedItem.ItemId) / NeedItem.Count);
}

int UserPVPOrder::NeedDeltaItemCount() const
{
    return std::max(0, NeedItem.Count - (Offer != nullptr ? Offer->ItemCount(NeedItem.ItemId) : 0));
}
