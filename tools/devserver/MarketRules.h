#pragma once
// The game server's rules for the roadside stall ("rsshop" of a player record:
// "slots" the slot count, "data" by slot id, each {"it": {"id", "cnt", "rcnt"},
// "ad": promoted until, "user": the buyer's record}; "ad" the time from which
// a free promotion is due, "adb" the promotions held) with the prices of
// "rsshop.json". Besides the caller's own stall there is one sample stall of
// another player, kept in memory, to buy from and to fill the teletype. A
// refused command changes nothing and gets the error answer; a purchase of
// goods already sold is answered with the stall's error number instead, as
// the client shows it.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string>

namespace devserver {

class MarketRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* SellerUid = "sample_seller";
    // The error number of goods sold to someone else first.
    static constexpr int ErrorSold = 1;

    MarketRules(const Json& catalogue, Clock clock);

    // "rsshopinfo": the stall of the player "id", the caller's or the sample seller's.
    Json Info(Json& record, const Json& request) const;
    // "rsshopaddit": goods held by the caller into an empty slot; "tp" 1 spends a promotion.
    Json Sell(Json& record, const Json& request) const;
    // "rsshopaddslot": one more slot for crystals; "k" must name the slots bought so far.
    Json AddSlot(Json& record, const Json& request) const;
    // "rsshopadbuy": one more promotion, for a watched advert or crystals; refused while a free one is due.
    Json BuyPromotion(Json& record, const Json& request) const;
    // "rsshopadadd": promotes a selling slot; free when a free promotion is due or an advert was watched.
    Json Promote(Json& record, const Json& request) const;
    // "rsshopclnslot": takes unsold goods off; the cleaning price unless an advert was watched.
    Json ClearSlot(Json& record, const Json& request) const;
    // "rsshoprwrd": the coins of sold goods.
    Json TakeReward(Json& record, const Json& request) const;
    // "rsshopbuy": the goods of slot "slot" of the sample seller ("id") for the caller's coins.
    Json Buy(Json& record, const Json& request);

    // The sample seller as a player record with its stall.
    Json Seller() const;

private:
    struct Prices {
        Json Clean;
        Json Promotion;
        Json Slot;
        std::int64_t StartSlots = 0;
        std::int64_t SlotStep = 0;
        std::int64_t Cooldown = 0;
        std::int64_t PromotionLife = 0;
    };

    Json* SlotOf(Json& record, const Json& request) const;
    bool FreePromotionDue(const Json& stall) const;
    // Spends a promotion the stall holds; the last one starts the cooldown.
    void SpendPromotion(Json& stall) const;

    Prices _prices;
    Clock _clock;
    Json _sellerStall;
};

} // namespace devserver
