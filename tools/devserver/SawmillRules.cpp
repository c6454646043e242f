/*
 * Handles goods that overflow the farm's storage. SetAside compares each given item with the room
 * for its type, cuts the list entry to what fits and adds the rest to "sawmillitems" in the
 * record. ClearStore later empties that section, wholly or in part, into coins or the player's
 * items. The section maps item ids as text to counts, while requests and answers use {"id", "cnt"}
 * lists; SawmillGoods and SawmillTakes bridge the two forms. A SawmillRules object keeps a
 * reference to the item catalogue and must not outlive it.
 */
#include "tools/devserver/SawmillRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

namespace {

// find() on a value that is no object yields end(), so a missing, non-numeric or misplaced factor
// gives 1.0, the plain price.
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
            // Keys have to be item ids in decimal: std::stoll throws on text that does not begin
            // with a number.
            goods.push_back({{"id", std::stoll(id)}, {"cnt", count.get<std::int64_t>()}});
        }
    }
    return goods;
}

// Takes the listed goods out of the sawmill when it holds them all; else changes nothing.
bool SawmillTakes(Json& stored, const Json& list)
{
    // This pass only checks, so a refusal at a later entry leaves the earlier ones in stock.
    for (const Json& entry : list) {
        const std::string key = std::to_string(IntegerField(entry, "id").value_or(0));
        const std::int64_t count = IntegerField(entry, "cnt").value_or(0);
        // A count below 1 is refused because subtracting a negative one would add to the stock.
        if (count < 1 || !stored.contains(key) || IntegerField(stored, key).value_or(0) < count) {
            return false;
        }
    }
    for (const Json& entry : list) {
        const std::string key = std::to_string(IntegerField(entry, "id").value_or(0));
        const std::int64_t left = IntegerField(stored, key).value_or(0) - IntegerField(entry, "cnt").value_or(0);
        // An entry used up is erased instead of kept at 0: from a stock of 7, taking 3 stores 4
        // and taking 7 removes the key.
        if (left > 0) {
            stored[key] = left;
        } else {
            stored.erase(key);
        }
    }
    return true;
}

// Ties a type of goods to the catalogue field and value that mark its building; the field differs,
// since one building is known by "#id" and the others by "type".
struct SawmillStorageKind {
    std::string_view GoodsType;
    std::string_view EntityKey;
    std::string_view EntityValue;
};

// The building that holds each type of goods, as the client finds it.
constexpr std::array<SawmillStorageKind, 3> SAWMILL_STORAGES{{
    {"silos", "type", "silo"},
    {"shed", "type", "shed"},
    {"fishstorage", "#id", "FishStorage"},
}};

// The key under "maps" of the one area searched for storage buildings.
constexpr const char* SAWMILL_FARM_AREA = "1";

// The farm's storage building's free room for goods of the type; none when the
// farm has no such building, which then bounds nothing.
std::optional<std::int64_t> SawmillRoom(const Json& record, std::string_view goodsType, const Json& items, const Json& entities)
{
    // No value means no limit, while 0 means a limit with nothing free; callers must keep the two
    // apart. Goods of a type outside the table have no limit.
    const auto kind = std::ranges::find(SAWMILL_STORAGES, goodsType, &SawmillStorageKind::GoodsType);
    const Json farm = record.value("maps", Json::object()).value(SAWMILL_FARM_AREA, Json::object());
    const Json rows = farm.value("map", Json::array());
    const Json objects = farm.value("objects", Json::object());
    if (kind == SAWMILL_STORAGES.end() || !rows.is_array() || !objects.is_object()) {
        return std::nullopt;
    }
    // A row holds the object's id first and its entity id second; the object id then leads to the
    // building's state in "objects". The first matching building decides and later ones are not
    // looked at.
    for (const Json& row : rows) {
        const Json* entity = row.is_array() && row.size() > 1 && row[1].is_number_integer()
            ? RecordLookups::EntityById(entities, row[1].get<std::int64_t>())
            : nullptr;
        if (entity == nullptr || TextField(*entity, std::string(kind->EntityKey)) != kind->EntityValue) {
            continue;
        }
        const Json state = row[0].is_number_integer() ? objects.value(std::to_string(row[0].get<std::int64_t>()), Json::object())
                                                      : Json::object();
        // A state without "l", or no state at all, counts as level 1.
        if (IntegerField(state, "l").value_or(1) <= 1) {
            return 0;
        }
        std::int64_t held = 0;
        const Json heldItems = record.value("items", Json::object());
        for (const auto& [id, count] : heldItems.items()) {
            const Json* item = RecordLookups::ItemById(items, std::stoll(id));
            if (item != nullptr && TextField(*item, "type") == goodsType && count.is_number_integer()) {
                held += count.get<std::int64_t>();
            }
        }
        // A storage holding more than its capacity has no room, not negative room: with "c" 100
        // and 120 held the result is 0. SetAside writes this number into the list as a count.
        return std::max<std::int64_t>(IntegerField(state, "c").value_or(0) - held, 0);
    }
    return std::nullopt;
}

} // namespace

// The factor and the coin item's id are read once here, so later changes to the settings do not
// reach this object.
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
    // The outcome is worked out on copies, and the record is written only after the last refusal
    // has been passed.
    Json left = stored;
    Json moved = goods;
    if (clearType == CLEAR_STORE_TO_STORE_CUSTOM) {
        moved = ArrayField(request, "its");
        // The empty test is needed because SawmillTakes accepts an empty list.
        if (moved.empty() || !SawmillTakes(left, moved)) {
            return ErrorAnswer("woodclrstore lists goods the sawmill does not hold");
        }
    } else if (clearType == CLEAR_STORE_TO_SALE || clearType == CLEAR_STORE_TO_STORE_FULL) {
        // Both types clear the section whole, including entries that SawmillGoods skipped for a
        // count below 1.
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

Json SawmillRules::SetAside(Json& record, Json& goods, const Json& items, const Json& entities)
{
    Json setAside = Json::array();
    if (!goods.is_array()) {
        return setAside;
    }
    for (Json& entry : goods) {
        const std::int64_t id = IntegerField(entry, "id").value_or(0);
        const std::int64_t count = IntegerField(entry, "cnt").value_or(0);
        const Json* item = RecordLookups::ItemById(items, id);
        // An unknown item or a count below 1 gets no room value either, and the entry is then
        // passed over like goods without a limit.
        const auto room = item != nullptr && count > 0 ? SawmillRoom(record, TextField(*item, "type"), items, entities)
                                                       : std::nullopt;
        if (!room || *room >= count) {
            continue;
        }
        // With a count of 10 and room for 4, the entry is cut to 4 and 6 go on top of what the
        // sawmill already holds of that item.
        const std::int64_t over = count - *room;
        entry["cnt"] = *room;
        Json& stored = record["sawmillitems"];
        if (!stored.is_object()) {
            stored = Json::object();
        }
        const std::string key = std::to_string(id);
        stored[key] = IntegerField(stored, key).value_or(0) + over;
        setAside.push_back({{"id", id}, {"cnt", over}});
    }
    // Entries cut to 0 leave the list only now, since erasing inside the loop would invalidate its
    // iterators. Entries that arrived with a count below 1 go too.
    goods.erase(std::remove_if(goods.begin(), goods.end(), [](const Json& entry) { return IntegerField(entry, "cnt").value_or(0) < 1; }),
        goods.end());
    return setAside;
}

// Rounds up once, on the total: two goods worth 1 each at a factor of 0.5 bring 1, whereas
// rounding each would bring 2. Items the catalogue does not know add nothing.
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
