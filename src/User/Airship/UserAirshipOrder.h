#pragma once
// One order of the airship fair's room: the item it asks for, the score and
// prize each unit earns, the units loaded for the next flight (client-only,
// changed by the fair windows) and the units already sent.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <vector>

class Item;
class UserAirshipOffer;
struct ServerUserAirshipOrder;

class UserAirshipOrder {
public:
    static constexpr std::string_view STAIR_ITEM = "fair_stair";

    UserAirshipOrder(int id, UserAirshipOffer* offer) : Id(id), Offer(offer) {}

    // The score points of prize lists: not a catalogue item, one for every order.
    static const std::shared_ptr<Item>& StairItem();

    // Clears what was loaded; what was sent stays while the order asks for the same item.
    void Update(const ServerUserAirshipOrder& record);

    int LoadedScore() const { return Score * LoadedItem.Count; }
    // The prize per unit times the loaded count; empty with nothing loaded.
    std::vector<ItemCount> LoadedPrize() const;

    int Id;
    UserAirshipOffer* Offer;
    // None when the catalogue lacks the ordered item.
    std::shared_ptr<Item> NeedItem;
    int Score = 0;
    std::vector<ItemCount> Prize;
    ItemCount LoadedItem;
    ItemCount SentItem;
};
