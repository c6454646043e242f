/*
 * Offers a fixed set of order slots and fills each by walking the list of source ids in rotation.
 * A record needs a board from FillBoard before a command can find a slot. Each command takes a
 * copy of the slot, checks it, writes the record and only then builds its answer from what was
 * written. Sending leaves the reward on the board, and TakeReward later moves it into the player's
 * items. The clock decides whether a slot is offered or still waiting, and the board stores that
 * moment as "tm".
 */
#include "tools/devserver/CarOrderRules.h"

#include "tools/devserver/HeldItems.h"

#include <cmath>
#include <string>

namespace devserver {

namespace {

constexpr int CoinsId = 1;
constexpr int CrystalsId = 2;
constexpr int ExpId = 3;
constexpr int CoinsPerPiece = 15;
constexpr int ExpPerPiece = 2;

// Keeps the collection's iteration order, which becomes the rotation order of the orders. Entries
// without an integer "id" are skipped, and a collection that is not an object gives an empty list.
std::vector<std::int64_t> IdsOf(const Json& collection, const std::function<bool(const Json&)>& wanted)
{
    std::vector<std::int64_t> ids;
    if (!collection.is_object()) {
        return ids;
    }
    for (const auto& [key, entry] : collection.items()) {
        const std::optional<std::int64_t> id = IntegerField(entry, "id");
        if (id && wanted(entry)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

bool IsFarmProduct(const Json& item)
{
    const std::string type = TextField(item, "type");
    return type == "silos" || type == "shed";
}

// With ids 4, 7, 9 a previous 7 gives index 2 and a previous 9 wraps to 0. No previous id, or one
// no longer listed, starts again at 0. An empty list gives 0 too, so callers must rule that out
// before they index.
std::size_t IndexAfter(const std::vector<std::int64_t>& ids, std::optional<std::int64_t> previous)
{
    for (std::size_t i = 0; previous && i < ids.size(); ++i) {
        if (ids[i] == *previous) {
            return (i + 1) % ids.size();
        }
    }
    return 0;
}

} // namespace

// The ids are copied once here, while the levels are kept by reference and must outlive this
// object.
CarOrderRules::CarOrderRules(Catalogue catalogue, Clock clock)
    : _sources(IdsOf(catalogue.Sources, [](const Json&) { return true; }))
    , _products(IdsOf(catalogue.Items.value("items", Json::object()), IsFarmProduct))
    , _levels(catalogue.Levels)
    , _clock(std::move(clock))
{
}

void CarOrderRules::FillBoard(Json& record) const
{
    // A board already present stays as it is, whatever it holds. Empty lists must stop here
    // because NextOrder takes remainders by their sizes.
    if (record.contains("cordr2") || _sources.empty() || _products.empty()) {
        return;
    }
    Json orders = Json::object();
    Json previous = Json::object();
    for (int slotId = 1; slotId <= SLOTS; ++slotId) {
        // Each slot continues from the one before, so a new board starts with the sources at index
        // 0, 1 and 2, wrapping when there are fewer. Ready time 0 lies in the past, so the orders
        // are offered at once.
        previous = NextOrder(slotId, previous, 0);
        orders[std::to_string(slotId)] = previous;
    }
    record["cordr2"] = Json{{"orders", std::move(orders)}};
}

// Everything follows from the source's index. Index 4 with three products picks product 1 and asks
// for 2 + 4 % 3 = 3 pieces, which pay 45 coins and 6 experience.
Json CarOrderRules::NextOrder(int slotId, const Json& previous, std::int64_t readyAt) const
{
    const std::size_t index = IndexAfter(_sources, IntegerField(previous, "src"));
    const std::int64_t product = _products[index % _products.size()];
    const int pieces = 2 + static_cast<int>(index % 3);
    return Json{{"it", Json::array({Json{{"id", product}, {"cnt", pieces}}})},
        {"rit", Json::array({Json{{"id", CoinsId}, {"cnt", CoinsPerPiece * pieces}},
                    Json{{"id", ExpId}, {"cnt", ExpPerPiece * pieces}}})},
        {"src", _sources[index]}, {"tm", readyAt}, {"sort", slotId}};
}

std::optional<Json> CarOrderRules::SlotOf(const Json& record, const Json& request, std::string& error) const
{
    // Set before any check so that each empty return carries it. It is set on success as well, so
    // callers must test the returned slot and not the text.
    error = "no car order in that slot";
    const std::optional<std::int64_t> id = IntegerField(request, "id");
    const auto board = record.find("cordr2");
    if (!id || board == record.end() || !board->is_object() || _sources.empty() || _products.empty()) {
        return std::nullopt;
    }
    const auto orders = board->find("orders");
    if (orders == board->end() || !orders->is_object()) {
        return std::nullopt;
    }
    const auto slot = orders->find(std::to_string(*id));
    return slot != orders->end() && slot->is_object() ? std::optional<Json>(*slot) : std::nullopt;
}

std::optional<Json> CarOrderRules::OfferedSlot(const Json& record, const Json& request, std::string& error) const
{
    std::optional<Json> slot = SlotOf(record, request, error);
    // A "tm" equal to the current second already counts as offered, which is why SpeedUp can
    // simply set it to now.
    if (slot && IntegerField(*slot, "tm").value_or(0) > _clock()) {
        error = "the slot waits for its next order";
        return std::nullopt;
    }
    return slot;
}

const Json& CarOrderRules::OrderData(const Json& record) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const Json none = Json::object();
    if (!_levels.is_object() || _levels.empty()) {
        return none;
    }
    const std::string level = std::to_string(IntegerField(record.value("info", Json::object()), "level").value_or(1));
    // The contains check must come first: reading a missing key from a const object with [] is
    // undefined.
    const Json& entry = _levels.contains(level) ? _levels[level] : _levels.begin().value();
    const auto data = entry.is_object() ? entry.find("carorderdata") : entry.end();
    return data != entry.end() && data->is_object() ? *data : none;
}

Json CarOrderRules::Send(Json& record, const Json& request) const
{
    std::string error;
    const std::optional<Json> slot = OfferedSlot(record, request, error);
    if (!slot) {
        return ErrorAnswer("carorderend2: " + error);
    }
    // An advert replaces the goods only when both the slot and the request carry "adp_id".
    const bool advert = IntegerField(*slot, "adp_id").has_value() && IntegerField(request, "adp_id").has_value();
    const bool paid = !BoolField(*slot, "free") && !advert;
    const Json need = slot->value("it", Json::array());
    // All goods are checked before any are taken, so a refusal leaves the record unchanged.
    if (paid && !HeldItems::HoldsAll(record, need)) {
        return ErrorAnswer("carorderend2 lacks the order's items");
    }
    if (paid) {
        HeldItems::AddAll(record, need, -1);
    }
    const Json reward = slot->value("rit", Json::array());
    const int slotId = static_cast<int>(*IntegerField(request, "id"));
    // The successor is made from the copied slot, so overwriting the stored one loses nothing that
    // is still needed.
    record["cordr2"]["orders"][std::to_string(slotId)] =
        NextOrder(slotId, *slot, _clock() + IntegerField(OrderData(record), "deltm").value_or(0));
    record["cordr2"]["reward"] = reward;
    // Must follow both writes, since Answer reads the new slot and the reward from the record.
    return Answer(record, slotId, true);
}

// Starts the same wait as a sent order but touches neither the items nor a reward still on the
// board.
Json CarOrderRules::Remove(Json& record, const Json& request) const
{
    std::string error;
    const std::optional<Json> slot = OfferedSlot(record, request, error);
    if (!slot) {
        return ErrorAnswer("carorderdel2: " + error);
    }
    const int slotId = static_cast<int>(*IntegerField(request, "id"));
    record["cordr2"]["orders"][std::to_string(slotId)] =
        NextOrder(slotId, *slot, _clock() + IntegerField(OrderData(record), "deltm").value_or(0));
    return Answer(record, slotId, false);
}

// The price shrinks with the remaining wait and is rounded up: a base of 5 with 90 of 300 seconds
// left is 1.5, so 2. A missing period or a finished wait gives 0, which also avoids dividing by
// zero.
int CarOrderRules::SpeedUpPrice(const Json& record, const Json& slot) const
{
    const Json& data = OrderData(record);
    const bool limited = BoolField(slot, "is_time");
    const std::int64_t period = IntegerField(data, limited ? "time_order_pause" : "deltm").value_or(0);
    const Json& force = data.value("in_it", Json::array());
    const std::int64_t base = limited ? IntegerField(data, "time_order_speedup_m2").value_or(0)
                                      : (force.empty() ? 0 : IntegerField(force[0], "cnt").value_or(0));
    const std::int64_t left = IntegerField(slot, "tm").value_or(0) - _clock();
    if (period <= 0 || left <= 0) {
        return 0;
    }
    return static_cast<int>(std::ceil(static_cast<double>(base) * static_cast<double>(left) / static_cast<double>(period)));
}

Json CarOrderRules::SpeedUp(Json& record, const Json& request) const
{
    std::string error;
    // Uses SlotOf because OfferedSlot would refuse exactly the waiting slots this command is for.
    std::optional<Json> slot = SlotOf(record, request, error);
    if (!slot) {
        return ErrorAnswer(error);
    }
    if (IntegerField(*slot, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("carorderup2: the slot does not wait");
    }
    if (!IntegerField(request, "adp_id").has_value()) {
        // The client prices a moment earlier than this, so paying more than the price now is fine.
        const std::int64_t paid = IntegerField(request, "c").value_or(0);
        // The minimum of 1 holds even when the price works out as 0, and it keeps a negative "c"
        // from adding crystals.
        if (paid < SpeedUpPrice(record, *slot) || paid < 1 || HeldItems::Count(record, CrystalsId) < paid) {
            return ErrorAnswer("carorderup2 underpaid");
        }
        // Takes the amount offered, not the price: with a price of 3 and "c" of 4, 4 crystals go.
        HeldItems::Add(record, CrystalsId, -paid);
    }
    const int slotId = static_cast<int>(*IntegerField(request, "id"));
    record["cordr2"]["orders"][std::to_string(slotId)]["tm"] = _clock();
    return Answer(record, slotId, false);
}

Json CarOrderRules::TakeReward(Json& record, const Json&) const
{
    const auto board = record.find("cordr2");
    if (board == record.end() || !board->is_object() || !board->contains("reward")) {
        return ErrorAnswer("carorderrwrd2: no reward waits");
    }
    // Copied before the erase destroys it, and erased before the items are paid, so a repeated
    // request finds no reward.
    const Json reward = (*board)["reward"];
    board->erase("reward");
    HeldItems::AddAll(record, reward, 1);
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json users = Json::object();
    users[uid] = Json{{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}};
    return Json{{"users", std::move(users)}};
}

// Uses at(), which throws on a missing member, so the slot, and the reward when asked for, must
// already be in the record.
Json CarOrderRules::Answer(const Json& record, int slotId, bool withReward)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    const Json& board = record.at("cordr2");
    Json section = {{"orders", Json::object()}};
    section["orders"][std::to_string(slotId)] = board.at("orders").at(std::to_string(slotId));
    if (withReward) {
        section["reward"] = board.at("reward");
    }
    Json users = Json::object();
    users[uid] = Json{{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {"cordr2", section}};
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
