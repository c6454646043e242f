#include "tools/devserver/SawmillRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cmath>
#include <string>

namespace devserver {

namespace {

double SawmillFactor(const Json& settings)
{
    const auto factor = settings.find("wood_clear_store_k");
    return factor != settings.end() && factor->is_number() ? factor->get<double>() : 1.0;
}

// The stored goods as {"id", "cnt"} entries; entries below 1 are no goods.
Json SawmillGoods(const Json& stored)
{
    Json goods = Json::array();
    for (const auto& [id, count] : stored.items()) {
        if (count.is_number_integer() && count.get<std::int64_t>() > 0) {
            goods.push_back({{"id", std::stoll(id)}, {"cnt", count.get<std::int64_t>()}});
        }
    }
    return goods;
}

// Takes the listed goods out of the sawmill when it holds them all; else changes nothing.
bool SawmillTakes(Json& stored, const Json& list)
{
    for (const Json& entry : list) {
        const std::string key = std::to_string(IntegerField(entry, "id").value_or(0));
        const std::int64_t count = IntegerField(entry, "cnt").value_or(0);
        if (count < 1 || !stored.contains(key) || IntegerField(stored, key).value_or(0) < count) {
            return false;
        }
    }
    for (const Json& entry : list) {
        const std::string key = std::to_string(IntegerField(entry, "id").value_or(0));
        const std::int64_t left = IntegerField(stored, key).value_or(0) - IntegerField(entry, "cnt").value_or(0);
        if (left > 0) {
            stored[key] = left;
        } else {
            stored.erase(key);
        }
    }
    return true;
}

} // namespace

SawmillRules::SawmillRules(Catalogue catalogue)
    : _items(catalogue.Items)
    , _factor(SawmillFactor(catalogue.Settings))
    , _coins(RecordLookups::ItemIdByCode(catalogue.Items, "Money1"))
{
}

Json SawmillRules::ClearStore(Json& record, const Json& request) const
{
    const Json stored = record.value("sawmillitems", Json::object());
    const Json goods = stored.is_object() ? SawmillGoods(stored) : Json::array();
    if (goods.empty()) {
        return ErrorAnswer("woodclrstore: the sawmill holds nothing");
    }
    const std::int64_t clearType = IntegerField(request, "clear_type").value_or(0);
    Json left = stored;
    Json moved = goods;
    if (clearType == CLEAR_STORE_TO_STORE_CUSTOM) {
        moved = ArrayField(request, "its");
        if (moved.empty() || !SawmillTakes(left, moved)) {
            return ErrorAnswer("woodclrstore lists goods the sawmill does not hold");
        }
    } else if (clearType == CLEAR_STORE_TO_SALE || clearType == CLEAR_STORE_TO_STORE_FULL) {
        left = Json::object();
    } else {
        return ErrorAnswer("woodclrstore: unknown clear type");
    }
    if (clearType == CLEAR_STORE_TO_SALE) {
        HeldItems::Add(record, _coins, SalePrice(goods));
    } else {
        HeldItems::AddAll(record, moved, 1);
    }
    record["sawmillitems"] = left;
    return RecordLookups::ChangedSections(record, {"items", "sawmillitems"});
}

std::int64_t SawmillRules::SalePrice(const Json& goods) const
{
    std::int64_t sum = 0;
    for (const Json& entry : goods) {
        const Json* item = RecordLookups::ItemById(_items, IntegerField(entry, "id").value_or(0));
        sum += (item != nullptr ? IntegerField(*item, "def_money1").value_or(0) : 0) * IntegerField(entry, "cnt").value_or(0);
    }
    // The client scales in single precision; so does the price it shows.
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(_factor) * static_cast<float>(sum)));
}

} // namespace devserver
