#pragma once
// The game server's rules for the roadside stall ("rsshop" of a player record:
// "slots" the slot count, "data" by slot id, each {"it": {"id", "cnt", "rcnt"},
// "ad": promoted until, "user": the buyer's record}; "ad" the time from which
// a free promotion is due, "adb" the promotions held) with the prices of
// "rsshop.json". Each player's stall is kept on that player's record: the
// caller's, another stored player's, or a copy (kept in memory) of a sample
// player's: the sample seller's and the sample neighbours'. The sample stalls
// fill the teletype, but for the tutorial's placeholder neighbour "fake". Goods bought from a stored player are marked sold on the
// seller's record, whose owner takes their coins once. A refused command
// changes nothing and gets the error answer; a purchase of goods already sold
// is answered with the stall's error number instead, as the client shows it.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class MarketRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The stored record of a registered player; null for any other uid.
    using FindStored = std::function<Json*(std::string_view uid)>;

    static constexpr const char* SellerUid = "sample_seller";
    // The neighbour of the neighbour tutorial: no real player, so no real seller either.
    static constexpr const char* PlaceholderUid = "fake";
    // The error number of goods sold to someone else first.
    static constexpr int ErrorSold = 1;

    // `sampleNeighbours` (uid to record) lend their stalls, copied once; a neighbour without one has an empty stall.
    MarketRules(const Json& catalogue, const Json& sampleNeighbours, Clock clock, FindStored findStored);

    // "rsshopinfo": the stall of the player "id": the caller's, a stored player's or a sample player's.
    Json Info(Json& record, const Json& request);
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
    // "rsshopbuy": the goods of slot "slot" of another player's stall ("id") for the caller's coins.
    Json Buy(Json& record, const Json& request);

    // Every sample player but the placeholder as a record with its stall, the sample seller first.
    std::vector<Json> Sellers() const;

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
    // The record holding another player's stall; null for an unknown uid.
    Json* OwnerRecord(std::string_view uid);
    bool FreePromotionDue(const Json& stall) const;
    // Spends a promotion the stall holds; the last one starts the cooldown.
    void SpendPromotion(Json& stall) const;

    Prices _prices;
    Clock _clock;
    FindStored _findStored;
    // The sample players by uid, each {"info", "rsshop"}, in the order they were added.
    std::vector<std::string> _sampleOrder;
    std::map<std::string, Json, std::less<>> _samples;
};

} // namespace devserver
