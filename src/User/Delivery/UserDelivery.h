#pragma once
// The current player's delivery car: a search paid for by delivery kind, the
// offers found for the item asked for, the goods bought, and the rest after
// them. The server's "scar" part sets the cycle; Buy and Get change the counts
// at once, the other commands wait for the server's answer.

#include "User/Delivery/UserDeliveryOffer.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Item;
class UserData;
struct DeliveryItem;
struct ServerDelivery;

class UserDelivery {
public:
    explicit UserDelivery(UserData& user) : User(&user) {}

    // None changes nothing.
    void Update(const ServerDelivery* record);

    // Seconds of search left, never below 0.
    std::int64_t TimeLeft() const;
    // Seconds of rest left, never below 0.
    std::int64_t RestTimeLeft() const;
    // A sale runs and no search does.
    bool IsSaleAvailable() const;
    ItemCount BoughtItemCount() const;

    // Rejected, with nothing sent, when the player cannot pay the kind's price.
    engine::Promise<void> Init(const DeliveryItem& kind);
    // Rejected, with nothing sent, once the search time is over.
    engine::Promise<void> Find(const Item& item);
    // Pays and queues the purchase; false, with no promise, when the player cannot pay.
    bool Buy(const UserDeliveryOffer& offer, std::optional<engine::Promise<void>>& requestPromise);
    // Adds the bought goods to the player's items and returns them; none without goods.
    std::optional<ItemCount> Get();
    // Rejected without goods looked for, and with the request's error when it fails.
    engine::Promise<void> Remove();
    // Rejected, with nothing sent, without a delivery ticket.
    engine::Promise<void> Speedup();
    // Makes LastRequestPromise follow the request: the previous one resolves.
    void SetLockByRequest(const engine::Promise<void>& requestPromise);

    std::int64_t TimeEnd = 0;
    std::int64_t SaleTimeEnd = 0;
    std::int64_t TimeRest = 0;
    std::shared_ptr<Item> DeliveryItem;
    std::optional<std::vector<UserDeliveryOffer>> Offered;
    int BoughtCount = 0;
    UserData* User;
    std::optional<engine::Promise<void>> LastRequestPromise;
    // Raised after every applied "scar" part.
    engine::Event<> Updated;

private:
    void FollowRequest(const engine::Promise<void>& requestPromise);
};
