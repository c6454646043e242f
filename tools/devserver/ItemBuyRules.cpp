#include "tools/devserver/ItemBuyRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cmath>
#include <map>
#include <string>

namespace devserver {

namespace {

// A price entry's count for n purchases: its fraction ("fcnt") when set, else
// its whole count, times n and rounded up; decimal noise below a millionth is
// dropped so that 0.1 x 30 costs 3, as the client computes.
std::int64_t ShopPriceFor(const Json& price, std::int64_t n)
{
    const auto fraction = price.find("fcnt");
    const double unit = fraction != price.end() && fraction->is_number() && fraction->get<double>() != 0
                            ? fraction->get<double>()
                            : static_cast<double>(IntegerField(price, "cnt").value_or(0));
    return static_cast<std::int64_t>(std::ceil(std::round(unit * static_cast<double>(n) * 1e6) / 1e6));
}

void AddShopCount(std::map<std::int64_t, std::int64_t>& counts, std::int64_t itemId, std::int64_t count)
{
    if (itemId != 0 && count > 0) {
        counts[itemId] += count;
    }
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

Json ItemBuyRules::Buy(Json& record, const Json& request) const
{
    const Json& buys = ArrayField(request, "buys");
    const Json* shop = ObjectField(record, "shop");
    if (buys.empty() || shop == nullptr) {
        return ErrorAnswer("itembuy: nothing to buy");
    }
    const bool watched = IntegerField(request, "adp_id").value_or(0) >= 1;
    std::map<std::int64_t, std::int64_t> cost;
    std::map<std::int64_t, std::int64_t> gain;
    for (const Json& buy : buys) {
        const std::int64_t count = IntegerField(buy, "cnt").value_or(0);
        const Json* entry = ObjectField(*shop, std::to_string(IntegerField(buy, "id").value_or(0)));
        if (entry == nullptr || count < 1) {
            return ErrorAnswer("itembuy: no such shop entry or count");
        }
        const bool advert = IntegerField(*entry, "advert_id").value_or(0) > 0;
        const Json& prices = ArrayField(*entry, "it_in");
        if (advert ? !watched : prices.empty() || IntegerField(*entry, "pos").value_or(0) != 0) {
            return ErrorAnswer("itembuy: the shop entry has no price to pay here");
        }
        if (!advert) {
            AddShopCount(cost, IntegerField(prices.front(), "id").value_or(0), ShopPriceFor(prices.front(), count));
        }
        const std::int64_t pieces = IntegerField(*entry, "cnt").value_or(0);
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
    return RecordLookups::ChangedSections(record, {"items"});
}

} // namespace devserver
