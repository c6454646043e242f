/*
 * Runs the train of a player record: makes it, fills its boxes for payment and replaces it with
 * the next. Whether a train is under way, at the station or gone is read from its "tm" and "etm"
 * against the clock, and its progress from the "s" flags of its boxes; this object keeps no state
 * of a player between calls. Commands check first, then pay, then mark the box or train, and
 * answer with sections of the record. Replacing a train also resets the help requests, so both
 * happen in one method.
 */
#include "tools/devserver/TrainOrderRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace devserver {

namespace {

constexpr int CoinsId = 1;
constexpr int CrystalsId = 2;
constexpr int ExpId = 3;
constexpr int CoinsPerPiece = 12;
constexpr int WagonCoins = 60;
constexpr int DefaultHelpMax = 3;
constexpr int WishSent = 1;
constexpr int WishHelped = 2;

// NewTrain deals boxes from this list by index, so the order of the catalogue's keys decides which
// box asks for what. Items without an "id" are left out.
std::vector<std::int64_t> FarmProducts(const Json& items)
{
    std::vector<std::int64_t> ids;
    if (!items.is_object()) {
        return ids;
    }
    for (const auto& [key, item] : items.items()) {
        const std::string type = TextField(item, "type");
        const std::optional<std::int64_t> id = IntegerField(item, "id");
        if (id && (type == "silos" || type == "shed")) {
            ids.push_back(*id);
        }
    }
    return ids;
}

bool IsBoxComplete(const Json& box) { return BoolField(box, "s"); }

// Creates the help section on first use, so callers can write to "data" without checks; an
// existing list is kept.
Json& TrainWishes(Json& record)
{
    Json& train = record["wish"]["train"];
    if (!train.contains("data") || !train["data"].is_array()) {
        train["data"] = Json::array();
    }
    return train;
}

Json* WishOf(Json& record, std::int64_t boxId)
{
    for (Json& wish : TrainWishes(record)["data"]) {
        if (IntegerField(wish, "slot_id") == boxId) {
            return &wish;
        }
    }
    return nullptr;
}

} // namespace

// The levels are held by reference and must outlive this object, while products, ticket id and
// help limit are worked out once here.
TrainOrderRules::TrainOrderRules(Catalogue catalogue, Clock clock)
    : _products(FarmProducts(catalogue.Items.value("items", Json::object())))
    , _ticketId(RecordLookups::ItemIdByCode(catalogue.Items, "ticket_train_order"))
    , _levels(catalogue.Levels)
    , _helpMax(static_cast<int>(IntegerField(catalogue.Settings, "train_help_max").value_or(DefaultHelpMax)))
    , _clock(std::move(clock))
{
}

// Without products no train can be made, so the record stays without one and Info answers with an
// error.
void TrainOrderRules::FillTrain(Json& record) const
{
    if (!record.contains("tordr") && !_products.empty()) {
        record["tordr"] = NewTrain(_clock());
    }
}

// Needs at least one product, since the index below is taken modulo their number.
Json TrainOrderRules::NewTrain(std::int64_t arriveAt) const
{
    Json rail = Json::object();
    Json rewards = Json::array();
    for (int wagon = 1; wagon <= WAGONS; ++wagon) {
        Json boxes = Json::object();
        for (int slot = 1; slot <= BOXES_PER_WAGON; ++slot) {
            // Box ids run on through the wagons: wagon 2, slot 1 is box 4. With five products it
            // asks for 1 piece of the one at index 3 and pays 12 coins; box 5 asks for 2 pieces
            // and pays 24.
            const int boxId = (wagon - 1) * BOXES_PER_WAGON + slot;
            const std::int64_t product = _products[static_cast<std::size_t>(boxId - 1) % _products.size()];
            const int pieces = 1 + boxId % 2;
            boxes[std::to_string(boxId)] = Json{{"it", {{"id", product}, {"cnt", pieces}}},
                {"rwrd", Json::array({Json{{"id", CoinsId}, {"cnt", CoinsPerPiece * pieces}}})}, {"s", false}};
        }
        rail[std::to_string(wagon)] = std::move(boxes);
        // Wagon rewards stand in wagon order without ids: the first is 60 coins and 5 of ExpId,
        // the third 180 and 15.
        rewards.push_back(Json::array({Json{{"id", CoinsId}, {"cnt", WagonCoins * wagon}}, Json{{"id", ExpId}, {"cnt", 5 * wagon}}}));
    }
    return Json{{"rail", std::move(rail)}, {"rwrd", std::move(rewards)}, {"tm", arriveAt},
        {"etm", arriveAt + STAY_SECONDS}};
}

std::optional<Json> TrainOrderRules::BoxOf(const Json& record, const Json& request, std::string& error)
{
    // Set ahead of the search so that each failing return carries it; it means nothing when a box
    // is returned.
    error = "no such train box";
    const std::optional<std::int64_t> id = IntegerField(request, "id");
    const auto train = record.find("tordr");
    if (!id || train == record.end() || !train->is_object() || !train->contains("rail")) {
        return std::nullopt;
    }
    for (const auto& [wagonId, boxes] : (*train)["rail"].items()) {
        const auto box = boxes.is_object() ? boxes.find(std::to_string(*id)) : boxes.end();
        if (box != boxes.end() && box->is_object()) {
            return *box;
        }
    }
    return std::nullopt;
}

// For writing to a box that BoxOf has already found: BoxOf gives a copy, and changes to that would
// not reach the record.
Json& TrainOrderRules::BoxAt(Json& record, std::int64_t boxId)
{
    for (auto& [wagonId, boxes] : record["tordr"]["rail"].items()) {
        if (boxes.contains(std::to_string(boxId))) {
            return boxes[std::to_string(boxId)];
        }
    }
    throw std::logic_error("a box looked up before must exist");
}

int TrainOrderRules::CompletedWagons(const Json& train)
{
    int completed = 0;
    // The copy needs a name to stay alive through the loop, because items() only refers to the
    // object it walks over.
    const Json rail = train.value("rail", Json::object());
    for (const auto& [wagonId, boxes] : rail.items()) {
        bool all = true;
        for (const auto& [boxId, box] : boxes.items()) {
            all = all && IsBoxComplete(box);
        }
        completed += all ? 1 : 0;
    }
    return completed;
}

// The arrival second belongs to the stay, the "etm" second no longer does.
bool TrainOrderRules::AtStation(const Json& train) const
{
    const std::int64_t now = _clock();
    return IntegerField(train, "tm").value_or(0) <= now && now < IntegerField(train, "etm").value_or(0);
}

// No value means the box is paid for; a text is the reason for a refusal, and then nothing was
// taken. An allowed advert comes before the ticket and the ticket before the items, and a ticket
// request without a ticket is refused rather than paid in items.
std::optional<std::string> TrainOrderRules::PayForBox(
    Json& payer, const Json& box, const Json& request, bool advertAllowed) const
{
    if (advertAllowed && IntegerField(request, "adp_id").has_value()) {
        return std::nullopt;
    }
    if (IntegerField(request, "ticket").value_or(0) == 1) {
        if (_ticketId == 0 || HeldItems::Count(payer, _ticketId) < 1) {
            return "no train ticket held";
        }
        HeldItems::Add(payer, _ticketId, -1);
        return std::nullopt;
    }
    const Json need = Json::array({box.value("it", Json::object())});
    if (!HeldItems::HoldsAll(payer, need)) {
        return "the box's items are not held";
    }
    HeldItems::AddAll(payer, need, -1);
    return std::nullopt;
}

// The result refers to the catalogue or to a static empty object, so it stays valid after the
// return, and callers meet absent data as missing fields.
const Json& TrainOrderRules::OrderData(const Json& record) const
{
    static const Json none = Json::object();
    if (!_levels.is_object() || _levels.empty()) {
        return none;
    }
    const std::string level = std::to_string(IntegerField(record.value("info", Json::object()), "level").value_or(1));
    const Json& entry = _levels.contains(level) ? _levels[level] : _levels.begin().value();
    const auto data = entry.is_object() ? entry.find("trainorderdata") : entry.end();
    return data != entry.end() && data->is_object() ? *data : none;
}

int TrainOrderRules::SpeedUpPrice(const Json& record) const
{
    const Json& data = OrderData(record);
    const std::int64_t period = IntegerField(data, "idle_tm").value_or(0);
    const Json& force = ArrayField(data, "in_it");
    const std::int64_t base = force.empty() ? 0 : IntegerField(force[0], "cnt").value_or(0);
    const std::int64_t left = IntegerField(record.value("tordr", Json::object()), "tm").value_or(0) - _clock();
    if (period <= 0 || left <= 0) {
        return 0;
    }
    // The price falls with the time left and is rounded up: at 10 crystals for a wait of 3600
    // seconds, 1800 seconds left cost 5 and the last second still costs 1.
    return static_cast<int>(std::ceil(static_cast<double>(left) * static_cast<double>(base) / static_cast<double>(period)));
}

// Wishes keep their entries but go back to status 0: the new train uses the same box ids, and an
// old status would block asking for help again.
void TrainOrderRules::BringNextTrain(Json& record) const
{
    record["tordr"] = NewTrain(_clock() + IntegerField(OrderData(record), "idle_tm").value_or(0));
    Json& wishes = TrainWishes(record);
    for (Json& wish : wishes["data"]) {
        wish["status"] = 0;
    }
    wishes["cnt"] = 0;
}

Json TrainOrderRules::Info(Json& record, const Json&) const
{
    FillTrain(record);
    if (!record.contains("tordr")) {
        return ErrorAnswer("infotrainorders: no farm products to make a train of");
    }
    const Json& train = record["tordr"];
    // A train whose stay is over is replaced only if no wagon is completed; otherwise it remains,
    // so that its reward can still be taken.
    if (IntegerField(train, "etm").value_or(0) <= _clock() && CompletedWagons(train) == 0) {
        BringNextTrain(record);
    }
    return Answer(record, true, true);
}

Json TrainOrderRules::FillBox(Json& record, const Json& request) const
{
    std::string error;
    const std::optional<Json> box = BoxOf(record, request, error);
    if (!box) {
        return ErrorAnswer("trainorderend: " + error);
    }
    if (IsBoxComplete(*box) || !AtStation(record["tordr"])) {
        return ErrorAnswer("trainorderend: the box cannot be filled now");
    }
    if (const std::optional<std::string> refused = PayForBox(record, *box, request, true)) {
        return ErrorAnswer("trainorderend: " + *refused);
    }
    HeldItems::AddAll(record, box->value("rwrd", Json::array()), 1);
    BoxAt(record, *IntegerField(request, "id"))["s"] = true;
    return Answer(record, true, false);
}

Json TrainOrderRules::FillByBuff(Json& record) const
{
    const auto train = record.find("tordr");
    // The "buff" mark is stored in the train itself, so the next train starts without it.
    if (train == record.end() || !train->is_object() || !AtStation(*train) || BoolField(*train, "buff")) {
        return ErrorAnswer("buffuse: no train at the station can take a buff");
    }
    for (auto& [wagonId, boxes] : (*train)["rail"].items()) {
        for (auto& [boxId, box] : boxes.items()) {
            if (box.is_object() && !IsBoxComplete(box)) {
                HeldItems::AddAll(record, box.value("rwrd", Json::array()), 1);
                box["s"] = true;
                (*train)["buff"] = true;
                return Answer(record, true, false);
            }
        }
    }
    return ErrorAnswer("buffuse: every box is filled");
}

Json TrainOrderRules::SpeedUp(Json& record, const Json& request) const
{
    const auto train = record.find("tordr");
    if (train == record.end() || IntegerField(*train, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("trainorderup: the train is not on its way");
    }
    if (!IntegerField(request, "adp_id").has_value()) {
        // The client prices a moment earlier than this, so paying more than the price now is fine.
        const std::int64_t paid = IntegerField(request, "c").value_or(0);
        // At least one crystal must be offered even when the price works out as 0, and the amount
        // offered, not the price, is taken.
        if (paid < SpeedUpPrice(record) || paid < 1 || HeldItems::Count(record, CrystalsId) < paid) {
            return ErrorAnswer("trainorderup underpaid");
        }
        HeldItems::Add(record, CrystalsId, -paid);
    }
    // The stay is counted anew from the early arrival, so the train still stands for its full
    // eight hours.
    const std::int64_t now = _clock();
    record["tordr"]["tm"] = now;
    record["tordr"]["etm"] = now + STAY_SECONDS;
    return Answer(record, true, false);
}

Json TrainOrderRules::AskHelp(Json& record, const Json& request) const
{
    std::string error;
    const std::optional<Json> box = BoxOf(record, request, error);
    if (!box) {
        return ErrorAnswer("trainorderhelp: " + error);
    }
    const std::int64_t boxId = *IntegerField(request, "id");
    Json& wishes = TrainWishes(record);
    const std::int64_t asked = IntegerField(wishes, "cnt").value_or(0);
    const Json* wish = WishOf(record, boxId);
    const bool advert = IntegerField(request, "adp_id").has_value();
    // An advert allows one request above the limit: with _helpMax 3 and 3 asked, only a request
    // with "adp_id" passes, and with 4 asked none does.
    if (IsBoxComplete(*box) || (wish != nullptr && IntegerField(*wish, "status").value_or(0) != 0)
        || asked >= _helpMax + (advert ? 1 : 0)) {
        return ErrorAnswer("trainorderhelp: no help can be asked for the box");
    }
    // An entry left from an earlier train is used again, so the box gets no second one.
    if (Json* known = WishOf(record, boxId)) {
        (*known)["status"] = WishSent;
    } else {
        wishes["data"].push_back(Json{{"slot_id", boxId}, {"status", WishSent}});
    }
    wishes["cnt"] = asked + 1;
    return Answer(record, false, true);
}

Json TrainOrderRules::TakeReward(Json& record, const Json& request) const
{
    const auto train = record.find("tordr");
    const int completed = train != record.end() ? CompletedWagons(*train) : 0;
    if (completed == 0) {
        return ErrorAnswer("trainorderrwrd: no wagon is completed");
    }
    const int times = IntegerField(request, "adp_id").has_value() ? 2 : 1;
    const Json rewards = train->value("rwrd", Json::array());
    // The number of completed wagons picks reward lists from the front: two pay 60 + 120 coins,
    // and an advert doubles that to 360.
    for (int wagon = 0; wagon < completed && wagon < static_cast<int>(rewards.size()); ++wagon) {
        for (int time = 0; time < times; ++time) {
            HeldItems::AddAll(record, rewards[static_cast<std::size_t>(wagon)], 1);
        }
    }
    BringNextTrain(record);
    return Answer(record, true, true);
}

Json TrainOrderRules::Remove(Json& record, const Json&) const
{
    const auto train = record.find("tordr");
    // Refused once a wagon is completed, because the next train would wipe its unpaid reward.
    if (train == record.end() || CompletedWagons(*train) > 0) {
        return ErrorAnswer("trainorderdel: a wagon is completed, take its reward");
    }
    BringNextTrain(record);
    return Answer(record, true, true);
}

Json TrainOrderRules::HelpFriend(Json& helper, Json& owner, const Json& request) const
{
    std::string error;
    const std::optional<Json> box = BoxOf(owner, request, error);
    if (!box) {
        return ErrorAnswer("frndtrainhelp: " + error);
    }
    const std::int64_t boxId = *IntegerField(request, "id");
    Json* wish = WishOf(owner, boxId);
    if (IsBoxComplete(*box) || wish == nullptr || IntegerField(*wish, "status").value_or(0) != WishSent) {
        return ErrorAnswer("frndtrainhelp: the friend asks no help with the box");
    }
    // The helper pays from their own items, and an advert is not accepted as payment here.
    if (const std::optional<std::string> refused = PayForBox(helper, *box, request, false)) {
        return ErrorAnswer("frndtrainhelp: " + *refused);
    }
    // The box's reward goes to the helper; the owner gets the filled box and the helper's uid in
    // the wish.
    HeldItems::AddAll(helper, box->value("rwrd", Json::array()), 1);
    (*wish)["status"] = WishHelped;
    (*wish)["user"] = Json{{"info", {{"uid", TextField(helper.value("info", Json::object()), "uid")}}}};
    BoxAt(owner, boxId)["s"] = true;
    return Answer(helper, false, false);
}

Json TrainOrderRules::Answer(const Json& record, bool withTrain, bool withWishes)
{
    if (withTrain && withWishes && record.contains("wish")) {
        return RecordLookups::ChangedSections(record, {"items", "tordr", "wish"});
    }
    if (withWishes && record.contains("wish")) {
        return RecordLookups::ChangedSections(record, {"items", "wish"});
    }
    return withTrain ? RecordLookups::ChangedSections(record, {"items", "tordr"})
                     : RecordLookups::ChangedSections(record, {"items"});
}

} // namespace devserver
