#pragma once
// The current player's visiting-character orders in arrival order. Each
// answer's "gordr" section adds or updates the orders it names; an order
// leaves only when the player hands its items over or sends its character away.

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class AdOptions;
class Item;
class MapHome;
class MapObjectPersOrder;
class UserPersOrder;
struct ServerPersOrder;

class UserPersOrders {
public:
    using Section = engine::json::OrderedMap<int, ServerPersOrder>;

    std::vector<std::shared_ptr<UserPersOrder>> All;

    // Nothing for none.
    void Update(const Section* data);
    std::shared_ptr<UserPersOrder> GetById(int id) const;
    std::shared_ptr<UserPersOrder> GetByIdAndTime(int id, std::int64_t time) const;
    // Pays the reward (and the advert reward when an advert was watched), takes
    // the wanted items and sends "guestorderend". False, with nothing changed,
    // without the items or for an order no longer listed.
    bool GetReward(const std::shared_ptr<UserPersOrder>& order, const AdOptions* adOptions);
    // Drops the order and sends "guestorderdel"; false for an order no longer listed.
    bool Remove(const std::shared_ptr<UserPersOrder>& order);
    // The first order paying the item; with `checkTime`, only one that is due.
    std::shared_ptr<UserPersOrder> GetWithRewardItem(const Item& item, bool checkTime) const;
    // The character of the first due order the player can serve, standing and waiting on the farm.
    MapObjectPersOrder* CanGetAnyReward(const MapHome& map) const;

private:
    bool Contains(const std::shared_ptr<UserPersOrder>& order) const;
    void Erase(const std::shared_ptr<UserPersOrder>& order);
};
