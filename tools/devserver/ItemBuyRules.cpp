#include "tools/devserver/ItemBuyRules.h"

#include "tools/devserver/AdvertPartnerRules.h"
#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cmath>
#include <map>
#include <string>

namespace devserver {

namespace {

// Counts above this are no real purchase; refusing them keeps the products and prices far from overflow.
constexpr std::int64_t MAX_BUY_COUNT = 1'000'000;
constexpr double MAX_BUY_PRICE = 1e15;

std::optional<std::int64_t> WholePrice(double price)
{
    if (!std::isfinite(price) || price < 0 || price > MAX_BUY_PRICE) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(price);
}

// A price entry's count for n purchases: its fraction ("fcnt") when set, else
// its whole count, times n and rounded up; decimal noise below a millionth is
// dropped so that 0.1 x 30 costs 3, as the client computes. None when the
// result is no sane price.
std::optional<std::int64_t> ShopPriceFor(const Json& price, std::int64_t n)
{
    const auto fraction = price.find("fcnt");
    const double unit = fraction != price.end() && fraction->is_number() && fraction->get<double>() != 0
                            ? fraction->get<double>()
                            : static_cast<double>(IntegerField(price, "cnt").value_or(0));
    return WholePrice(std::ceil(std::round(unit * static_cast<double>(n) * 1e6) / 1e6));
}

void AddShopCount(std::map<std::int64_t, std::int64_t>& counts, std::int64_t itemId, std::int64_t count)
{
    if (itemId != 0 && count > 0) {
        counts[itemId] += count;
    }
}

// Adds one price entry's total; false when the item's sum leaves the sane range.
bool AddCost(std::map<std::int64_t, std::int64_t>& cost, std::int64_t itemId, std::int64_t price)
{
    if (itemId == 0) {
        return price == 0;
    }
    std::int64_t& sum = cost[itemId];
    if (price > static_cast<std::int64_t>(MAX_BUY_PRICE) - sum) {
        return false;
    }
    sum += price;
    return true;
}

Json ShopCountList(const std::map<std::int64_t, std::int64_t>& counts)
{
    Json list = Json::array();
    for (const auto& [id, count] : counts) {
        list.push_back({{"id", id}, {"cnt", count}});
    }
    return list;
}

} // namespace

ItemBuyRules::ItemBuyRules(Catalogue catalogue)
    : _coins(RecordLookups::ItemIdByCode(catalogue.Items, "Money1"))
    , _crystals(RecordLookups::ItemIdByCode(catalogue.Items, "Money2"))
    , _levels(catalogue.Levels)
{
}

// The coin rate ("k") of the player's level record; 0 when there is none.
double ItemBuyRules::CoinRate(const Json& record) const
{
    const std::string level = std::to_string(IntegerField(record.value("info", Json::object()), "level").value_or(1));
    const auto entry = _levels.is_object() ? _levels.find(level) : _levels.end();
    if (entry == _levels.end() || !entry->is_object()) {
        return 0;
    }
    const auto rate = entry->find("k");
    return rate != entry->end() && rate->is_number() ? rate->get<double>() : 0;
}

bool ItemBuyRules::AddPrice(
    const Json& record, const Json& entry, std::int64_t count, std::map<std::int64_t, std::int64_t>& cost) const
{
    const Json& prices = ArrayField(entry, "it_in");
    const bool coinsForCrystals = _coins != 0 && IntegerField(entry, "item").value_or(0) == _coins
                                  && IntegerField(prices.front(), "id").value_or(0) == _crystals;
    if (coinsForCrystals) {
        const double rate = CoinRate(record);
        const auto price = rate > 0 ? WholePrice(std::ceil(static_cast<double>(count) / rate)) : std::nullopt;
        return price && AddCost(cost, _crystals, *price);
    }
    for (const Json& price : prices) {
        const auto total = ShopPriceFor(price, count);
        if (!total || !AddCost(cost, IntegerField(price, "id").value_or(0), *total)) {
            return false;
        }
    }
    return true;
}

Json ItemBuyRules::Buy(Json& record, const Json& request) const
{
    const Json& buys = ArrayField(request, "buys");
    const Json* shop = ObjectField(record, "shop");
    if (buys.empty() || shop == nullptr) {
        return ErrorAnswer("itembuy: nothing to buy");
    }
    const std::optional<std::int64_t> partner = IntegerField(request, "adp_id");
    std::optional<std::int64_t> watchedPoint;
    std::map<std::int64_t, std::int64_t> cost;
    std::map<std::int64_t, std::int64_t> gain;
    for (const Json& buy : buys) {
        const std::int64_t count = IntegerField(buy, "cnt").value_or(0);
        const Json* entry = ObjectField(*shop, std::to_string(IntegerField(buy, "id").value_or(0)));
        if (entry == nullptr || count < 1 || count > MAX_BUY_COUNT) {
            return ErrorAnswer("itembuy: no such shop entry or count");
        }
        const std::int64_t advertId = IntegerField(*entry, "advert_id").value_or(0);
        const bool advert = advertId > 0;
        const Json& prices = ArrayField(*entry, "it_in");
        // Only a partner offering the entry's own advert point pays for it, and one advert pays for one entry.
        const bool paidByAdvert = !watchedPoint && AdvertPartnerRules::OffersPoint(record, partner, advertId);
        if (advert ? !paidByAdvert : prices.empty() || IntegerField(*entry, "pos").value_or(0) != 0) {
            return ErrorAnswer("itembuy: the shop entry has no price to pay here");
        }
        if (advert) {
            watchedPoint = advertId;
        }
        if (!advert && !AddPrice(record, *entry, count, cost)) {
            return ErrorAnswer("itembuy: the shop entry has no price to pay here");
        }
        const std::int64_t pieces = IntegerField(*entry, "cnt").value_or(0);
        if (pieces > MAX_BUY_COUNT) {
            return ErrorAnswer("itembuy: no such shop entry or count");
        }
        AddShopCount(gain, IntegerField(*entry, "item").value_or(0), count * pieces);
        for (const Json& extra : ArrayField(*entry, "add_items")) {
            AddShopCount(gain, IntegerField(extra, "id").value_or(0), IntegerField(extra, "cnt").value_or(0) * pieces);
        }
    }
    const Json price = ShopCountList(cost);
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("itembuy: the player cannot pay");
    }
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, ShopCountList(gain), 1);
    if (!watchedPoint) {
        return RecordLookups::ChangedSections(record, {"items"});
    }
    // The watched advert is spent as every other command spends one.
    AdvertPartnerRules::UseWatchedAdvert(record, request, *watchedPoint);
    return RecordLookups::ChangedSections(record, {"items", "adverts"});
}

} // namespace devserver
