#pragma once
// One order of the PvP contest room: the item it asks for, the points each
// delivered unit earns and the prize it pays, and its progress from the
// contest store.

#include "Static/Items/ItemCount.h"

#include <vector>

class UserPVPOffer;
struct ServerPvpOrder;

class UserPVPOrder {
public:
    UserPVPOrder(int id, UserPVPOffer* offer) : Id(id), Offer(offer) {}

    // The same item listed twice in "rits" pays both counts.
    void Update(const ServerPvpOrder& record);

    int PrizeCnt(int itemId) const;
    // 0 to 1: whole multiples of the needed count the store (or the store and the airship) holds.
    int CurProgress() const;
    int FutureProgress() const;
    bool canCollect() const { return CurProgress() >= 1; }
    int NeedDeltaItemCount() const;

    // The order's 1-based position in the server's list.
    int Id;
    // The ordered item, count 1.
    ItemCount NeedItem;
    // One count per item.
    std::vector<ItemCount> Prize;
    // Points per unit.
    int Score = 0;
    UserPVPOffer* Offer;
};
