/*
 * Checks a request to buy a farm expansion, takes its price and adds its id to the record's
 * "expns". Buy finishes its checks on catalogue data and copies first, so the record is still
 * untouched when it refuses. The price follows how many expansions are bought, not which one is
 * asked for, unless a ticket pays. If a walker offer is still running after the purchase,
 * ClearLand moves the obstacle rows out of the home map and hands them over for the answer.
 */
#include "tools/devserver/ExpansionRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

// Expansion ids are 1000 plus their number in line.
constexpr std::int64_t ExpansionIdOffset = 1000;
// The farm's own land in the borders table.
constexpr std::int64_t StartingLand = 0;
// The walking demolition man's offer type, and the map he clears.
constexpr const char* WalkerType = "bb2";
constexpr const char* HomeMap = "1";

// Cells 2 and 3 of a map row are held against the land's "min" and "max" pairs, both ends
// included. With min [4, 6] and max [7, 9], a row at 7, 9 is inside and one at 8, 9 is not.
bool Within(const Json& row, const Json& land)
{
    const Json& min = land.value("min", Json::array());
    const Json& max = land.value("max", Json::array());
    const auto whole = [](const Json& pair) {
        return pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_number_integer();
    };
    // A malformed row or land counts as outside, so ClearLand keeps such a row. Passing this check
    // also means cells 0 to 3 exist, which ClearLand relies on.
    if (!row.is_array() || row.size() < 4 || !whole(min) || !whole(max)) {
        return false;
    }
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const Json& cell = row[2 + axis];
        if (!cell.is_number_integer() || cell.get<std::int64_t>() < min[axis].get<std::int64_t>()
            || cell.get<std::int64_t>() > max[axis].get<std::int64_t>()) {
            return false;
        }
    }
    return true;
}

bool Contains(const Json& list, std::int64_t id)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(id)) != list.end();
}

} // namespace

Json ExpansionRules::Buy(Json& record, const Json& request) const
{
    const std::int64_t id = IntegerField(request, "id").value_or(0);
    const std::string key = std::to_string(id);
    if (!_catalogue.Expansions.is_object() || !_catalogue.Expansions.contains(key) || !_catalogue.Expansions[key].is_object()) {
        return ErrorAnswer("expansion names no expansion of the catalogue");
    }
    const std::int64_t level = IntegerField(record.value("info", Json::object()), "level").value_or(0);
    if (level < IntegerField(_catalogue.Settings, "level_need_expansion").value_or(0)) {
        return ErrorAnswer("expansion is not open at the player's level");
    }
    // A missing "expns", or one that is not an array, counts as nothing bought. The list is
    // written back whole before the new id is pushed, so the push meets an array.
    const Json stored = record.value("expns", Json::array());
    const Json bought = stored.is_array() ? stored : Json::array();
    if (Contains(bought, id)) {
        return ErrorAnswer("expansion is already bought");
    }
    if (!IsNextToFarm(bought, id)) {
        return ErrorAnswer("expansion is not next to the farm");
    }
    // No value means that no price could be found, which refuses the purchase instead of making it
    // free.
    std::optional<Json> price;
    if (IntegerField(request, "ticket").value_or(0) == 1) {
        const std::int64_t ticket = TicketOf(_catalogue.Expansions[key]);
        price = ticket > 0 ? std::optional<Json>(Json::array({Json{{"id", ticket}, {"cnt", 1}}})) : std::nullopt;
    } else {
        price = PriceAfter(bought.size());
    }
    if (!price || !HeldItems::HoldsAll(record, *price)) {
        return ErrorAnswer("expansion is not affordable");
    }
    HeldItems::AddAll(record, *price, -1);
    record["expns"] = bought;
    record["expns"].push_back(id);
    Json answer = RecordLookups::ChangedSections(record, {"items", "expns"});
    if (WalkerRuns(record)) {
        RecordLookups::ChangedUser(answer, record)["maps"][HomeMap]["map"] = ClearLand(record, id);
    }
    return answer;
}

// An offer whose "tm" equals the current second has already ended.
bool ExpansionRules::WalkerRuns(const Json& record) const
{
    const Json offers = record.value("action", Json::object());
    return offers.is_object() && std::any_of(offers.begin(), offers.end(), [this](const Json& offer) {
        return offer.is_object() && TextField(offer, "type") == WalkerType
            && IntegerField(offer, "tm").value_or(0) > _clock();
    });
}

Json ExpansionRules::ClearLand(Json& record, std::int64_t expansionId) const
{
    Json cleared = Json::array();
    const Json land = _catalogue.Lands.value(std::to_string(expansionId), Json::object());
    const Json presets = _catalogue.Entities.value("preset", Json::object());
    // The contains checks come first because indexing with [] would add an absent "maps" or home
    // map to the record.
    Json* rows = record.contains("maps") && record["maps"].contains(HomeMap) ? &record["maps"][HomeMap]["map"] : nullptr;
    if (rows == nullptr || !rows->is_array()) {
        return cleared;
    }
    Json kept = Json::array();
    for (const Json& row : *rows) {
        // Within must stay first, as it proves that the row has the cells read after it.
        const bool obstacle = Within(row, land) && row[1].is_number_integer()
            && presets.contains(std::to_string(row[1].get<std::int64_t>())) && row[0].is_number_integer();
        if (obstacle) {
            // Row 57 of entity 30 is answered as [-57, 30].
            cleared.push_back(Json::array({-row[0].get<std::int64_t>(), row[1]}));
        } else {
            kept.push_back(row);
        }
    }
    *rows = std::move(kept);
    return cleared;
}

bool ExpansionRules::IsNextToFarm(const Json& bought, std::int64_t expansionId) const
{
    // Without a layout every expansion touches the farm.
    if (!_catalogue.Borders.is_object() || _catalogue.Borders.empty()) {
        return true;
    }
    // An expansion with no entry in a filled layout borders nothing and is refused. One bordering
    // [1001, 1005] opens once either of the two is bought.
    const Json borders = _catalogue.Borders.value(std::to_string(expansionId), Json::array());
    return std::any_of(borders.begin(), borders.end(), [&bought](const Json& land) {
        return land == Json(StartingLand) || (land.is_number_integer() && Contains(bought, land.get<std::int64_t>()));
    });
}

// With none bought the price is that of 1001, and with three bought that of 1004, whichever
// expansion was requested.
std::optional<Json> ExpansionRules::PriceAfter(std::size_t boughtCount) const
{
    const std::string key = std::to_string(ExpansionIdOffset + static_cast<std::int64_t>(boughtCount) + 1);
    if (!_catalogue.Expansions.contains(key) || !_catalogue.Expansions[key].is_object()) {
        return std::nullopt;
    }
    // The catalogue writes the price as an object of numbered entries, in order.
    const Json entries = _catalogue.Expansions[key].value("in_it", Json::object());
    Json price = Json::array();
    for (const auto& [position, entry] : entries.items()) {
        price.push_back(entry);
    }
    return price;
}

std::int64_t ExpansionRules::TicketOf(const Json& expansion) const
{
    if (const std::int64_t own = IntegerField(expansion, "ticket").value_or(0); own > 0) {
        return own;
    }
    return RecordLookups::ItemIdByCode(_catalogue.Items, "ticket_extension");
}

} // namespace devserver
