#pragma once
// The second estate's restorer: orders that take items and give back items or
// objects, renewed by the server on a timer. Orders are kept by id across
// answers; an answer adds and updates them, never removes one.

#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"
#include "User/Estate2/UserEstateRestorerOrder.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>

class Item;

class UserEstateRestorer {
public:
    using Orders = engine::json::OrderedMap<int, UserEstateRestorerOrder>;

    virtual ~UserEstateRestorer() = default;

    // The last restorer record.
    std::optional<ServerEstateRestorer> data;
    Orders orders;
    // Time of the next renewal.
    std::int64_t Tm = 0;

    // None changes nothing.
    void Update(const ServerEstateRestorer* record);
    // A restorer record has arrived.
    bool HaveData() const { return data.has_value(); }

    // The open orders that give items, in the held order.
    Orders GetItemOrders() const;
    // The open orders that give objects.
    Orders GetEntityOrders() const;
    // The first item the first order takes; none without orders or in-items.
    std::shared_ptr<Item> GetInItem() const;
    // Seconds to the renewal; negative once it has passed.
    std::int64_t GetTimer() const;

    // Asks the server for new orders, input locked; resolved once the answer is applied.
    virtual engine::Promise<void> UpdateOrders();
    // Serve one order by its id: false, with nothing sent, when the items are
    // short (no bank) or the id is unknown. The objects of an object order come
    // with the answer.
    bool RunItemContract(int orderIndex);
    bool RunEntityContract(int orderIndex);

private:
    const UserEstateRestorerOrder* Find(int orderIndex) const;
    bool PayAndSend(int orderIndex, const UserEstateRestorerOrder& order);
};
