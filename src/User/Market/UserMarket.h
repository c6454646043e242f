#pragma once
// One player's roadside stall: its slots in id order and the promotions it may
// place. The current player's stall sells; another player's stall is bought
// from. Slots are only ever added.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <vector>

class AdOptions;
class UserData;
class UserMarketSlot;
struct ItemCount;
struct ServerUserMarket;

class UserMarket {
public:
    // A refused purchase's text: this followed by the server's error number.
    static constexpr const char* PURCHASE_ERROR_KEY_PREFIX = "error_slot_";

    explicit UserMarket(UserData& user);
    ~UserMarket();
    UserMarket(const UserMarket&) = delete;
    UserMarket& operator=(const UserMarket&) = delete;

    UserData* User;
    std::vector<std::shared_ptr<UserMarketSlot>> Slots;
    // Server time from which a free promotion is available again.
    std::int64_t FreeAdTime = 0;
    int PromotionAvailable = 0;
    // Raised with the changed slot, or with none when the whole stall changed.
    engine::Event<UserMarketSlot*> OnUpdated;

    // Applies a "rsshop" part; none changes nothing.
    void Update(const ServerUserMarket* record);

    std::int64_t FreeTTAdTimeLeft() const;
    bool IsTTFreeAdAvailable() const;
    // Some slot has coins to collect.
    bool CanGetRevard() const;
    bool HasItemsForSale() const;
    // The slots bought beyond the starting ones.
    int GetAddSlotK() const;
    // The price of the next slot: the first extra slot's, raised for each one bought.
    ::ItemCount GetAddSlotPrice() const;
    // True while a purchase from this stall waits for its answer.
    bool IsBuying() const { return _buying; }

    // Buys one more slot for crystals; false, with the bank opened, when short.
    bool AddSlot();
    // Buys a promotion unless a free one is available; without an advert it costs crystals.
    void BuyAd(const AdOptions* advert);
    // Buys the goods of a slot of this (another player's) stall. Rejected at once
    // without the coins, without room in the storages or while another purchase
    // from this stall waits; a server error shows its message and changes nothing.
    engine::Promise<void> BuyItems(const UserMarketSlot& slot);

    void DecreaseAdCount();
    void IncreaseAdCount() { ++PromotionAvailable; }
    void InvokeUpdate(UserMarketSlot* slot) { OnUpdated.Invoke(slot); }
    // None for an unknown id.
    std::shared_ptr<UserMarketSlot> GetSlotById(int id) const;

private:
    void AddEmptySlot();

    bool _buying = false;
    AliveGuard _alive;
};
