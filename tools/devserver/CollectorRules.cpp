/*
 * Runs the buy, collect and speed-up commands of several animal houses through one set of rules,
 * driven by a table with a row for each kind of house. Run finds the row by command name, checks
 * that the house stands on the requested area, and hands over to the matching step. The product is
 * not stored as a ready count: ProductOf works it out from the slot's "h", "sp" and "tm" and the
 * clock. Collecting and speeding up then adjust only "h", and each accepted command answers with
 * the items and that kind's section.
 */
#include "tools/devserver/CollectorRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace devserver {

namespace {

// A house keeps this many animals without stars, and each star of the house adds as many.
constexpr std::int64_t FreeAnimals = 3;
constexpr std::int64_t AnimalsPerStar = 3;

// Takes whole and fractional numbers alike, as "h" is written back as a double; anything else
// reads as 0.
double NumberField(const Json& object, const char* key)
{
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

// The stars the player bought for the house's entity ("objst").
std::int64_t HouseStars(const Json& record, std::int64_t entityId)
{
    const Json stars = record.value("objst", Json::object());
    return stars.is_object() ? IntegerField(stars.value(std::to_string(entityId), Json::object()), "s").value_or(0) : 0;
}

// The kind's product state of the record, made an object where it is not one.
Json& SlotIn(Json& record, const std::string& section)
{
    // Indexing creates a missing section as null, which the next check turns into an object. The
    // returned reference points into the record, so fetch it after other writes to the record.
    Json& kind = record[section];
    if (!kind.is_object()) {
        kind = Json::object();
    }
    Json& slot = kind["slot"];
    if (!slot.is_object()) {
        slot = Json::object();
    }
    return slot;
}

// A map row names its entity in its second element; rows that are too short or not arrays are
// passed over.
bool HasHouseOn(const Json& record, std::int64_t areaId, std::int64_t houseEntityId)
{
    const Json maps = record.value("maps", Json::object());
    const std::string area = std::to_string(areaId);
    const Json map = maps.is_object() && maps.contains(area) && maps[area].is_object() ? maps[area] : Json::object();
    const Json rows = map.value("map", Json::array());
    return rows.is_array() && std::any_of(rows.begin(), rows.end(), [houseEntityId](const Json& row) {
        return row.is_array() && row.size() > 1 && row[1] == Json(houseEntityId);
    });
}

} // namespace

// The rows keep the addresses of the price lists, not copies, so the catalogue must outlive this
// object. Actions and Run both read this table, so a new kind of house needs only a new row here.
CollectorRules::CollectorRules(Catalogue catalogue, Clock clock)
    : _catalogue(catalogue)
    , _clock(std::move(clock))
    , _kinds{
          {"bee", "bee", "BeeHiveTree", &ArrayField(catalogue.Bees, "beeprice"), "beebuy", "beegethoneycomb", "beeforce"},
          {"dogs", "dogs", "DogsHouse", &ArrayField(catalogue.Dogs, "price"), "dogsbuy", "dogstruffels", "dogsforce"},
          {"hedgehogs", "hedgehogs", "HedgehogsHouse", &ArrayField(catalogue.Hedgehogs, "price"), "hedgehogbuy",
              "hedgehogsmushrooms", "hedgehogsforce"},
          {"squirrels", "squirrels", "SquirrelsHouse", &ArrayField(catalogue.Squirrels, "price"), "squirrelbuy",
              "squirrelspeanuts", "squirrelsforce"},
      }
{
}

std::vector<std::string> CollectorRules::Actions() const
{
    std::vector<std::string> actions;
    for (const Kind& kind : _kinds) {
        actions.insert(actions.end(), {kind.Buy, kind.Collect, kind.SpeedUp});
    }
    return actions;
}

Json CollectorRules::Run(std::string_view action, Json& record, const Json& request) const
{
    const auto kind = std::find_if(_kinds.begin(), _kinds.end(), [action](const Kind& each) {
        return action == each.Buy || action == each.Collect || action == each.SpeedUp;
    });
    if (kind == _kinds.end()) {
        return ErrorAnswer(std::string(action) + " is not an animal house command");
    }
    const Json* house = HouseEntity(*kind);
    const auto areaId = IntegerField(request, "areaid");
    // An area id alone is not enough: the house's entity must be found on that area's map before a
    // command may touch the record.
    if (house == nullptr || !areaId || !HasHouseOn(record, *areaId, IntegerField(*house, "id").value_or(0))) {
        return ErrorAnswer(std::string(action) + " names no " + kind->HouseModel + " on the map");
    }
    if (action == kind->Buy) {
        return BuyAnimal(*kind, *house, record);
    }
    // The search above matched one of three names, so what is left here is the speed-up.
    return action == kind->Collect ? CollectProduct(*kind, *house, record) : SpeedUpProduct(*kind, *house, record, request);
}

Json CollectorRules::BuyAnimal(const Kind& kind, const Json& house, Json& record) const
{
    const Json section = record.value(kind.Section, Json::object());
    // The count as it would be after the purchase; a record without the section starts at 1.
    const std::int64_t next = (section.is_object() ? IntegerField(section, kind.CountKey).value_or(0) : 0) + 1;
    // A house with 2 stars allows 3 + 3 * 2 = 9 animals, so a tenth is refused.
    const std::int64_t allowed = FreeAnimals + AnimalsPerStar * HouseStars(record, IntegerField(house, "id").value_or(0));
    // The price list is a second limit and keeps the index below from running past its end: with 5
    // prices the fifth animal uses index 4 and a sixth is refused.
    if (next > allowed || next > static_cast<std::int64_t>(kind.Prices->size())) {
        return ErrorAnswer(kind.Buy + ": the house takes no further animal");
    }
    // Wrapped in an array because the item helpers work on lists.
    const Json price = Json::array({(*kind.Prices)[static_cast<std::size_t>(next - 1)]});
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer(kind.Buy + " is not affordable");
    }
    HeldItems::AddAll(record, price, -1);
    if (!record[kind.Section].is_object()) {
        record[kind.Section] = Json::object();
    }
    record[kind.Section][kind.CountKey] = next;
    return Answer(kind, record);
}

Json CollectorRules::CollectProduct(const Kind& kind, const Json& house, Json& record) const
{
    const Json* contract = ProductContract(house);
    const Json section = record.value(kind.Section, Json::object());
    const Product product = ProductOf(section, contract);
    // Now and PerCollect are compared in product units, and one collect takes a single batch: 25
    // units at 10 a batch leave 15 for another request. The null test also covers the contract
    // read below.
    if (contract == nullptr || product.PerCollect <= 0 || product.Now < product.PerCollect) {
        return ErrorAnswer(kind.Collect + ": nothing is ready");
    }
    HeldItems::AddAll(record, RecordLookups::DropItems(_catalogue.Drops, IntegerField(*contract, "dropmain").value_or(0)), 1);
    Json& slot = SlotIn(record, kind.Section);
    // Subtracts from "h", not from Now, because "h" also counts units still due by "tm". With "h"
    // 12, "sp" 10 and 20 seconds left, Now is 10; collecting 10 leaves "h" at 2 and Now at 0.
    slot["h"] = NumberField(slot, "h") - static_cast<double>(product.PerCollect);
    return Answer(kind, record);
}

Json CollectorRules::SpeedUpProduct(const Kind& kind, const Json& house, Json& record, const Json& request) const
{
    const Json* contract = ProductContract(house);
    const Json price = contract != nullptr ? contract->value("force_it", Json::object()) : Json::object();
    const std::int64_t full = IntegerField(price, "cnt").value_or(0);
    const Product product = ProductOf(record.value(kind.Section, Json::object()), contract);
    // Must come before the remainder below, which would otherwise divide by zero.
    if (full <= 0 || product.PerCollect <= 0) {
        return ErrorAnswer(kind.SpeedUp + ": the house has no product to finish");
    }
    // Units up to the next full batch, never 0: with batches of 10, 23 units lack 7, and 20 units
    // lack a whole 10.
    const std::int64_t missing = product.PerCollect - product.Now % product.PerCollect;
    // The full price is charged in proportion and rounded up, so 7 of 10 units at a full price of
    // 5 cost 3.5, hence 4. Both factors are at least 1 here, so the due amount is too, and a
    // missing or negative "c" is refused.
    const auto due = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(missing) * static_cast<double>(full) / static_cast<double>(product.PerCollect)));
    const std::int64_t paid = IntegerField(request, "c").value_or(-1);
    const std::int64_t itemId = IntegerField(price, "id").value_or(0);
    // The client prices a moment earlier, so it may offer more, never less.
    if (paid < due || HeldItems::Count(record, itemId) < paid) {
        return ErrorAnswer(kind.SpeedUp + " is not paid");
    }
    HeldItems::Add(record, itemId, -paid);
    Json& slot = SlotIn(record, kind.Section);
    // "tm" and "sp" stay as they are, so the units still to come are unaffected and Now rises by
    // the missing amount.
    slot["h"] = NumberField(slot, "h") + static_cast<double>(missing);
    return Answer(kind, record);
}

// Searches the sections in turn and returns the first entity with the model's "#id". The pointer
// leads into the catalogue, not to a copy.
const Json* CollectorRules::HouseEntity(const Kind& kind) const
{
    if (!_catalogue.Entities.is_object()) {
        return nullptr;
    }
    for (const auto& [section, members] : _catalogue.Entities.items()) {
        if (!members.is_object()) {
            continue;
        }
        for (const auto& [id, entity] : members.items()) {
            if (TextField(entity, "#id") == kind.HouseModel) {
                return &entity;
            }
        }
    }
    return nullptr;
}

// Only the first id in "contrs" counts. Null means the house has no usable contract, and callers
// must allow for that.
const Json* CollectorRules::ProductContract(const Json& house) const
{
    const Json contracts = house.value("contrs", Json::array());
    if (!contracts.is_array() || contracts.empty() || !contracts[0].is_number_integer()) {
        return nullptr;
    }
    const std::string key = std::to_string(contracts[0].get<std::int64_t>());
    return _catalogue.Contracts.is_object() && _catalogue.Contracts.contains(key) && _catalogue.Contracts[key].is_object()
        ? &_catalogue.Contracts[key]
        : nullptr;
}

// A null contract gives PerCollect 0, which both callers refuse.
CollectorRules::Product CollectorRules::ProductOf(const Json& section, const Json* contract) const
{
    Product product;
    const Json inputs = contract != nullptr ? contract->value("in_it", Json::array()) : Json::array();
    product.PerCollect = inputs.is_array() && !inputs.empty() ? IntegerField(inputs[0], "cnt").value_or(0) : 0;
    const Json slot = section.is_object() ? section.value("slot", Json::object()) : Json::object();
    const double reached = NumberField(slot, "h");
    const double speed = NumberField(slot, "sp");
    // Once "tm" has passed this is 0, and "h" then counts in full.
    const std::int64_t left = std::max<std::int64_t>(0, IntegerField(slot, "tm").value_or(0) - _clock());
    // What is still to come by "tm" is not in the house yet.
    const double now = left == 0 || !(speed > 0) ? reached : std::floor(reached - std::floor(static_cast<double>(left) / speed));
    constexpr double most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    // A negative result reads as 0.
    product.Now = static_cast<std::int64_t>(std::clamp(std::trunc(now), 0.0, most));
    return product;
}

Json CollectorRules::Answer(const Kind& kind, const Json& record)
{
    return RecordLookups::ChangedSections(record, {"items", kind.Section.c_str()});
}

} // namespace devserver
