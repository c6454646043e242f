/*
 * Handles the guests' tasks of a party, its storage and its end. Finished tasks and premium dishes
 * feed stars through AddStars, which raises both the stage counter and the pass and may bring the
 * main guest; ending his last wish sends the stage back to collecting. Stage, stars and
 * "last_calc" in the offer's "progress" are shared with PartyRules, which ends the main guest's
 * stay by time. The commands check the offer and the price before taking items, then answer from
 * the changed record.
 */
#include "tools/devserver/PartyTaskRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/PartyRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace devserver {

namespace {

// The item paid for goods cleared after the party's main time, see ClearStorage.
constexpr std::int64_t CoinItem = 1;
// The stage numbers must match those in PartyRules.cpp, as both files read and write the same
// "stage" member.
constexpr std::int64_t StarsCollectStage = 0;
constexpr std::int64_t ClothesTask = 4;
constexpr std::int64_t MainGuestStage = 1;

// The guest the request names under "task": its "data".
Json* RequestedGuest(Json& offer, const Json& request)
{
    const auto guest = IntegerField(request, "task");
    Json* guests = offer.contains("task") && offer["task"].is_object() ? &offer["task"] : nullptr;
    // The key is tested first because indexing a missing one would add an empty guest to the
    // offer.
    if (guests == nullptr || !guest || !guests->contains(std::to_string(*guest))) {
        return nullptr;
    }
    Json& entry = (*guests)[std::to_string(*guest)];
    return entry.is_object() && entry.contains("data") && entry["data"].is_object() ? &entry["data"] : nullptr;
}

// The task the request names: "subtask" indexes the guest's list.
Json* RequestedSubtask(Json& offer, const Json& request)
{
    const auto index = IntegerField(request, "subtask");
    Json* data = RequestedGuest(offer, request);
    // A negative index is turned away before the cast to size_t, which would wrap it to a huge
    // number.
    if (data == nullptr || !index || *index < 0) {
        return nullptr;
    }
    Json* subtasks = data->contains("subtasks") ? &(*data)["subtasks"] : nullptr;
    if (subtasks == nullptr || !subtasks->is_array() || static_cast<std::size_t>(*index) >= subtasks->size()) {
        return nullptr;
    }
    Json& task = (*subtasks)[static_cast<std::size_t>(*index)];
    return task.is_object() ? &task : nullptr;
}

void AddToCounter(Json& owner, const char* key, std::int64_t count)
{
    // A missing counter starts from 0, so owners need no set-up before the first addition.
    owner[key] = IntegerField(owner, key).value_or(0) + count;
}

// Whether the player holds the personal premium of a kind of task: the
// production item "party.json" names for it, as many as it asks.
bool HoldsPremiumOf(const Json& record, const Json& party, std::int64_t taskType)
{
    const Json* premiums = ObjectField(party, "premium_items");
    const Json* data = premiums != nullptr ? ObjectField(*premiums, "data") : nullptr;
    const Json* entry = data != nullptr ? ObjectField(*data, std::to_string(taskType)) : nullptr;
    const auto item = entry != nullptr ? IntegerField(*entry, "item") : std::nullopt;
    // At least one piece is required even if "val" is 0 or less; otherwise a player holding none
    // would count as having the premium.
    return item && HeldItems::Count(record, *item) >= std::max<std::int64_t>(IntegerField(*entry, "val").value_or(1), 1);
}

// The stars drained since "last_calc", counted as the client counts them.
std::int64_t LostStars(const Json& progress, std::int64_t now)
{
    const std::int64_t interval = IntegerField(progress, "down_tm").value_or(0);
    // Also keeps the division below from dividing by zero; a party without an interval loses no
    // stars.
    if (interval <= 0) {
        return 0;
    }
    const std::int64_t distance = now - IntegerField(progress, "last_calc").value_or(now);
    // The division comes first and drops the started interval: 250 seconds at an interval of 100
    // and 3 stars each lose 2 * 3 = 6, not 7. Reordering the factors would change the result.
    return (distance < 0 ? -distance : distance) / interval * IntegerField(progress, "down_star").value_or(0);
}

// The main guest is the guest under a negative key; none when the party has none.
Json* MainGuestData(Json& offer)
{
    if (!offer.contains("task") || !offer["task"].is_object()) {
        return nullptr;
    }
    for (auto& [key, guest] : offer["task"].items()) {
        // atoll gives 0 for a key that is no number, so such keys are not taken for the main
        // guest.
        if (std::atoll(key.c_str()) < 0 && guest.is_object() && guest.contains("data") && guest["data"].is_object()) {
            return &guest["data"];
        }
    }
    return nullptr;
}

bool AllSubtasksEnded(const Json& guestData)
{
    const Json& subtasks = ArrayField(guestData, "subtasks");
    // An empty list counts as ended, since all_of is true when there is nothing to test.
    return std::all_of(subtasks.begin(), subtasks.end(), [](const Json& task) { return BoolField(task, "end"); });
}

// The main guest comes back with his wishes open again.
void ReopenWishes(Json& guestData)
{
    if (guestData.contains("subtasks") && guestData["subtasks"].is_array()) {
        for (Json& task : guestData["subtasks"]) {
            // Only the "end" marks are reset; prices and stars of the wishes stay as they are.
            if (task.is_object()) {
                task["end"] = false;
            }
        }
    }
}

// Stars that reach the needed number, less those drained, bring the main guest for his time.
void BringMainGuest(Json& offer, Json& progress, std::int64_t now)
{
    const auto needed = IntegerField(progress, "need_stars");
    // Does nothing outside the collecting stage or without a needed number, so it can be called
    // after every gain of stars.
    if (IntegerField(progress, "stage").value_or(StarsCollectStage) != StarsCollectStage || !needed
        || IntegerField(progress, "stars").value_or(0) - LostStars(progress, now) < *needed) {
        return;
    }
    Json* mainGuest = MainGuestData(offer);
    progress["stage"] = MainGuestStage;
    progress["stars"] = 0;
    // While the main guest is here "last_calc" means the end of his stay, not the start of the
    // star loss. With now at 1000 and a "time" of 3600 it becomes 4600, and PartyRules::EndStage
    // refuses until then. Without a main guest the stage still changes, with a stay of 0.
    progress["last_calc"] = now + (mainGuest != nullptr ? IntegerField(*mainGuest, "time").value_or(0) : 0);
    if (mainGuest != nullptr) {
        ReopenWishes(*mainGuest);
    }
}

// Adds stars to the stage, stopped at the main guest's number while collecting
// as the client counts them, and to the pass.
void AddStars(Json& offer, std::int64_t stars, std::int64_t now)
{
    Json& progress = offer["progress"];
    if (!progress.is_object()) {
        progress = Json::object();
    }
    AddToCounter(progress, "stars", stars);
    const auto needed = IntegerField(progress, "need_stars");
    if (IntegerField(progress, "stage").value_or(StarsCollectStage) == StarsCollectStage && needed
        && IntegerField(progress, "stars").value_or(0) > *needed) {
        // With 100 needed, 95 stars and a gain of 10 leave 100 in the stage, while the pass below
        // still gets the full 10. In other stages the counter is not capped; StartCollecting sets
        // it back to 0.
        progress["stars"] = *needed;
    }
    Json& pass = offer["battlepass"];
    if (!pass.is_object()) {
        pass = Json::object();
    }
    AddToCounter(pass, "progress", stars);
    // Last, because it reads the stars just added and may set them back to 0.
    BringMainGuest(offer, progress, now);
}

// The main guest's last wish given sends the party back to collecting.
void SeeMainGuestOff(Json& offer, const Json& guest, std::int64_t now)
{
    Json& progress = offer["progress"];
    const Json* mainGuest = MainGuestData(offer);
    // The guests are compared by address, so guest must be a reference into this same offer and
    // not a copy. Another guest's last task does not end the stage.
    if (IntegerField(progress, "stage").value_or(StarsCollectStage) == MainGuestStage && &guest == mainGuest
        && AllSubtasksEnded(guest)) {
        PartyRules::StartCollecting(progress, now);
    }
}

// The guest task type whose premium production cooks goods of this item type.
std::optional<std::int64_t> TaskTypeOf(const std::string& itemType)
{
    // The clothes task, type 4, is left out on purpose of this lookup's result: its premium star
    // is given in EndSubtask instead.
    static const std::map<std::string, std::int64_t> types = {{"party_food", 1}, {"party_drink", 2}, {"party_care", 3}};
    const auto found = types.find(itemType);
    return found != types.end() ? std::optional(found->second) : std::nullopt;
}

// The player's first running party, with its offer id.
Json* FirstParty(Json& record, std::int64_t& offerId)
{
    const Json* offers = ObjectField(record, "story_actions");
    if (offers == nullptr) {
        return nullptr;
    }
    for (const auto& [key, listed] : offers->items()) {
        // Set for each offer tried, so the number is meaningful only when a party is returned. An
        // ended party has the id 0 and is passed over by PartyOffer.
        offerId = IntegerField(listed, "id").value_or(0);
        if (Json* offer = PartyRules::PartyOffer(record, Json{{"aid", offerId}})) {
            return offer;
        }
    }
    return nullptr;
}

} // namespace

PartyTaskRules::PartyTaskRules(Catalogue catalogue, Clock clock)
    : _items(catalogue.Items), _storageLevels(catalogue.StorageLevels), _party(catalogue.Party), _clock(std::move(clock))
{
}

Json PartyTaskRules::EndSubtask(Json& record, const Json& request) const
{
    Json* offer = PartyRules::PartyOffer(record, request);
    Json* task = offer != nullptr ? RequestedSubtask(*offer, request) : nullptr;
    if (task == nullptr) {
        return ErrorAnswer("story_action_subtask_end names no task of a party of the player");
    }
    if (BoolField(*task, "end")) {
        return ErrorAnswer("story_action_subtask_end: the task is done already");
    }
    const Json& price = ArrayField(*task, "in_items");
    // The whole price is checked before any of it is taken, so a player short of one item keeps
    // the others.
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("story_action_subtask_end: the player does not hold the task's price");
    }
    HeldItems::AddAll(record, price, -1);
    (*task)["end"] = true;
    // Runs after the task is marked as ended. If these stars bring the main guest, his wishes are
    // opened again, and the check for his leaving below then sees the fresh state.
    AddStars(*offer, IntegerField(*task, "stars").value_or(0), _clock());
    // An outfit made with the dressing room's personal premium brings one pass star more.
    if (IntegerField(*task, "type") == ClothesTask && HoldsPremiumOf(record, _party, ClothesTask)) {
        // Goes to the pass alone and leaves the stage counter as it is, so it cannot bring the
        // main guest.
        AddToCounter((*offer)["battlepass"], "progress", 1);
    }
    // The guest is looked up again here, after AddStars may have added members to the offer.
    SeeMainGuestOff(*offer, *RequestedGuest(*offer, request), _clock());
    return PartyRules::PartyAnswer(record, request, *offer);
}

Json PartyTaskRules::UpgradeStorage(Json& record, const Json& request) const
{
    Json* offer = PartyRules::PartyOffer(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("story_action_upd_store names no party of the player");
    }
    const std::int64_t next = IntegerField(*offer, "store_level").value_or(0) + 1;
    const Json* level = ObjectField(_storageLevels, std::to_string(next));
    // The level table sets the limit: a missing row for the next number means there is nothing
    // further to buy.
    if (level == nullptr) {
        return ErrorAnswer("story_action_upd_store: the storage is at its top level");
    }
    const Json& price = ArrayField(*level, "items");
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("story_action_upd_store: the player does not hold the next level's price");
    }
    HeldItems::AddAll(record, price, -1);
    (*offer)["store_level"] = next;
    return PartyRules::PartyAnswer(record, request, *offer);
}

Json PartyTaskRules::ClearStorage(Json& record, const Json& request) const
{
    Json* offer = PartyRules::PartyOffer(record, request);
    const Json* cleared = ObjectField(request, "items");
    if (offer == nullptr || cleared == nullptr || cleared->empty()) {
        return ErrorAnswer("story_action_clear_store needs a party of the player and its \"items\"");
    }
    // Decides the kind of payment for the whole request: coins once the main time is over, the
    // item's own "store_clear_price" before that.
    const bool mainTimerOver = IntegerField(*offer, "tm").value_or(0) <= _clock();
    Json removed = Json::array();
    Json paid = Json::array();
    for (const auto& [key, value] : cleared->items()) {
        const std::int64_t itemId = std::atoll(key.c_str());
        const std::int64_t count = value.is_number_integer() ? value.get<std::int64_t>() : 0;
        const Json* item = RecordLookups::ItemById(_items, itemId);
        // Writing the number back must give the same key. This turns away "7x", which atoll reads
        // as 7, and "07", so one item cannot appear twice under two spellings.
        if (item == nullptr || count <= 0 || std::to_string(itemId) != key) {
            return ErrorAnswer("story_action_clear_store: \"" + key + "\" is no item count");
        }
        removed.push_back(Json{{"id", itemId}, {"cnt", count}});
        if (mainTimerOver) {
            // One payment entry per item: 3 pieces with a "store_money1" of 5 give 15 of the coin
            // item.
            paid.push_back(Json{{"id", CoinItem}, {"cnt", IntegerField(*item, "store_money1").value_or(0) * count}});
        } else {
            for (const Json& price : ArrayField(*item, "store_clear_price")) {
                paid.push_back(Json{{"id", IntegerField(price, "id").value_or(0)},
                    {"cnt", IntegerField(price, "cnt").value_or(0) * count}});
            }
        }
    }
    // Checked after the loop, when the list is complete, and before the first change to the
    // record. Up to here the loop has only filled the two lists.
    if (!HeldItems::HoldsAll(record, removed)) {
        return ErrorAnswer("story_action_clear_store: the player does not hold those counts");
    }
    HeldItems::AddAll(record, removed, -1);
    HeldItems::AddAll(record, paid, 1);
    return PartyRules::PartyAnswer(record, request, *offer);
}

bool PartyTaskRules::ServesEnd(const Json& record, const Json& request)
{
    const auto id = IntegerField(request, "id");
    // Changes nothing and looks only for a running party under "id"; the timers are left to End,
    // which may still refuse.
    return id && PartyRules::PartyOffer(record, Json{{"aid", *id}}) != nullptr;
}

Json PartyTaskRules::End(Json& record, const Json& request) const
{
    Json* offer = PartyRules::PartyOffer(record, Json{{"aid", IntegerField(request, "id").value_or(0)}});
    if (offer == nullptr) {
        return ErrorAnswer("story_action_end names no party of the player");
    }
    const std::int64_t now = _clock();
    // Both times must have passed: "tm" alone, which already switches ClearStorage to coins, is
    // not enough while "ctm" is ahead. A missing time counts as over.
    if (IntegerField(*offer, "tm").value_or(0) > now || IntegerField(*offer, "ctm").value_or(0) > now) {
        return ErrorAnswer("story_action_end: the party's timers are not over");
    }
    (*offer)["id"] = 0;
    // The offer stays in the record with the id 0, which PartyOffer reads as ended, so later
    // commands for it are refused. The answer carries the whole section to show this.
    return RecordLookups::ChangedSections(record, {"items", "story_actions"});
}

std::optional<std::int64_t> PartyTaskRules::AddPremiumDishStars(Json& record, const Json& request) const
{
    const Json* shop = ObjectField(record, "shop");
    std::int64_t stars = 0;
    // Each "id" is looked up in the record's "shop" as it is now, so this has to run while the
    // bought entries are still there; one that is gone brings no stars.
    for (const Json& buy : ArrayField(request, "buys")) {
        const Json* entry = shop != nullptr ? ObjectField(*shop, std::to_string(IntegerField(buy, "id").value_or(0))) : nullptr;
        const Json* item = entry != nullptr ? RecordLookups::ItemById(_items, IntegerField(*entry, "item").value_or(0)) : nullptr;
        const auto type = item != nullptr ? TaskTypeOf(TextField(*item, "type")) : std::nullopt;
        if (type && HoldsPremiumOf(record, _party, *type)) {
            // One star per piece: 2 party foods and 1 party drink bring 3 with both premiums held,
            // and 2 with the food premium alone.
            stars += IntegerField(buy, "cnt").value_or(0);
        }
    }
    std::int64_t offerId = 0;
    // The party is searched only when there are stars to give. No result tells the caller that no
    // offer was changed; otherwise it gets the id of the one that was.
    Json* offer = stars > 0 ? FirstParty(record, offerId) : nullptr;
    if (offer == nullptr) {
        return std::nullopt;
    }
    AddStars(*offer, stars, _clock());
    return offerId;
}

// Sets the two ends that End and ClearStorage compare with the clock, and hands back the change to
// send along with the channel's name. Without a running party nothing is set and channel is left
// as the caller passed it.
std::optional<Json> PartyTaskRules::MoveTimes(Json& record, std::int64_t mainEnd, std::int64_t extraEnd, std::string& channel)
{
    std::int64_t offerId = 0;
    Json* offer = FirstParty(record, offerId);
    if (offer == nullptr) {
        return std::nullopt;
    }
    const std::string key = std::to_string(offerId);
    (*offer)["tm"] = mainEnd;
    (*offer)["ctm"] = extraEnd;
    // A missing step on the way to the channel is no failure: the times have been moved already
    // and the change is returned all the same.
    const Json* global = ObjectField(record, "global");
    const Json* rooms = global != nullptr ? ObjectField(*global, "sa_room") : nullptr;
    const Json* room = rooms != nullptr ? ObjectField(*rooms, key) : nullptr;
    const Json* roomChannel = room != nullptr ? ObjectField(*room, "ch") : nullptr;
    channel = roomChannel != nullptr ? TextField(*roomChannel, "name") : "";
    Json change = Json::object();
    // The offer whole: a record without its "id" would read as the offer's end.
    RecordLookups::ChangedUser(change, record)["story_actions"][key] = *offer;
    return change;
}

} // namespace devserver
