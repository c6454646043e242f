#pragma once
// One visiting character's order: the items the character wants, the reward
// given for them and, when the server offers one, an extra reward for an
// advert. The server makes every order; a record updates the fields it holds.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PersOrder;
struct ServerPersOrder;

class UserPersOrder {
public:
    UserPersOrder(int id, const ServerPersOrder& data);

    int Id;
    std::shared_ptr<PersOrder> Source;
    std::vector<ItemCount> NeedItems;
    std::vector<ItemCount> Reward;
    // -1 until the server sends an advert point.
    int AdvertId = -1;
    // Empty without an advert reward.
    std::vector<ItemCount> AdvertReward;
    bool HasAdvertReward = false;
    std::string AdvertTextKey;
    std::vector<std::string> AdvertTextArgs;
    // Server time from which the order can be done.
    std::int64_t Time = 0;

    // Each field present in the record replaces the order's; absent ones stay.
    void Update(const ServerPersOrder& data);
    bool HaveAdvert() const { return AdvertId >= 1 && HasAdvertReward; }
    // Seconds until Time, never below 0.
    std::int64_t TimeLeft() const;
    // The player holds the wanted items.
    bool CanSend() const;
    // The same check for any list of items: on the farm, with the bank offered when short.
    static bool HasItems(const std::vector<ItemCount>& items);
};
