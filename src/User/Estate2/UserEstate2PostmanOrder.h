#pragma once
// The second estate's postman: a series of orders, each offering a few slots
// (items handed over for items given). The record is kept whole as the server
// sent it; the commands predict their effect on it (dirty mark, series end,
// inventory) until the next record replaces it.

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Slot.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <optional>
#include <vector>

class Item;

class UserEstate2PostmanOrder {
public:
    // The last postman record.
    std::optional<ServerEstate2Order> Order;
    // Its "slots".
    std::optional<std::vector<ServerEstate2Slot>> Slots;
    // After every new record and after every command.
    engine::Event<> OnDataUpdated;

    // Replaces the record whole (its dirty mark with it); none changes nothing.
    void Update(const ServerEstate2Order* order);

    // An order can be served now and one of its slots asks for the item.
    bool IsNeedItem(const Item& item) const;
    // The asked-for items of every slot, slot by slot.
    std::vector<ItemCount> GetAllInItems() const;

    // Serves one slot of the current order; the tutorial's series takes nothing.
    // An unknown slot sends nothing.
    void SellOrder(int slotId, bool isTutor);
    // Ends the rest for the crystal price; a shortfall opens the bank and sends nothing.
    void SpeedUp(int price);
    // Gives up the current series.
    void CancelRequest();
    // Starts a failed series again.
    void Restart();
    // The series reward window and its command; resolved when the window
    // closes, with whether the reward was taken (a refused window takes none).
    engine::Promise<bool> TakeReward();

private:
    const ServerEstate2Slot* Slot(int slotId) const;
    void MarkSent();
};
