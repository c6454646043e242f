#include "tools/devserver/PartyTaskRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/PartyRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr std::int64_t CoinItem = 1;
constexpr std::int64_t StarsCollectStage = 0;

// The task the request names: "subtask" indexes the guest's list under "task".
Json* RequestedSubtask(Json& offer, const Json& request)
{
    const auto guest = IntegerField(request, "task");
    const auto index = IntegerField(request, "subtask");
    Json* guests = offer.contains("task") && offer["task"].is_object() ? &offer["task"] : nullptr;
    if (guests == nullptr || !guest || !index || *index < 0 || !guests->contains(std::to_string(*guest))) {
        return nullptr;
    }
    Json& entry = (*guests)[std::to_string(*guest)];
    Json* data = entry.is_object() && entry.contains("data") && entry["data"].is_object() ? &entry["data"] : nullptr;
    Json* subtasks = data != nullptr && data->contains("subtasks") ? &(*data)["subtasks"] : nullptr;
    if (subtasks == nullptr || !subtasks->is_array() || static_cast<std::size_t>(*index) >= subtasks->size()) {
        return nullptr;
    }
    Json& task = (*subtasks)[static_cast<std::size_t>(*index)];
    return task.is_object() ? &task : nullptr;
}

void AddToCounter(Json& owner, const char* key, std::int64_t count)
{
    owner[key] = IntegerField(owner, key).value_or(0) + count;
}

// The main guest (a negative id) has had every wish of his list.
bool MainGuestServed(const Json& offer, const Json& request)
{
    const auto guest = IntegerField(request, "task");
    if (!guest || *guest >= 0) {
        return false;
    }
    const Json& entry = offer["task"][std::to_string(*guest)];
    const Json& subtasks = entry["data"]["subtasks"];
    return std::all_of(subtasks.begin(), subtasks.end(), [](const Json& task) { return BoolField(task, "end"); });
}

} // namespace

PartyTaskRules::PartyTaskRules(Catalogue catalogue, Clock clock)
    : _items(catalogue.Items), _storageLevels(catalogue.StorageLevels), _clock(std::move(clock))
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
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("story_action_subtask_end: the player does not hold the task's price");
    }
    HeldItems::AddAll(record, price, -1);
    const std::int64_t stars = IntegerField(*task, "stars").value_or(0);
    Json& progress = (*offer)["progress"];
    if (!progress.is_object()) {
        progress = Json::object();
    }
    AddToCounter(progress, "stars", stars);
    // While collecting, the stars stop at the number that brings the main guest, as the client counts them.
    const auto needed = IntegerField(progress, "need_stars");
    if (IntegerField(progress, "stage").value_or(StarsCollectStage) == StarsCollectStage && needed
        && IntegerField(progress, "stars").value_or(0) > *needed) {
        progress["stars"] = *needed;
    }
    Json& pass = (*offer)["battlepass"];
    if (!pass.is_object()) {
        pass = Json::object();
    }
    AddToCounter(pass, "progress", stars);
    (*task)["end"] = true;
    // The served main guest ends his stage at once: the client starts collecting again without asking.
    if (PartyRules::IsMainGuestStage(progress) && MainGuestServed(*offer, request)) {
        PartyRules::StartCollecting(progress, _clock());
    }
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
    const bool mainTimerOver = IntegerField(*offer, "tm").value_or(0) <= _clock();
    Json removed = Json::array();
    Json paid = Json::array();
    for (const auto& [key, value] : cleared->items()) {
        const std::int64_t itemId = std::atoll(key.c_str());
        const std::int64_t count = value.is_number_integer() ? value.get<std::int64_t>() : 0;
        const Json* item = RecordLookups::ItemById(_items, itemId);
        if (item == nullptr || count <= 0 || std::to_string(itemId) != key) {
            return ErrorAnswer("story_action_clear_store: \"" + key + "\" is no item count");
        }
        removed.push_back(Json{{"id", itemId}, {"cnt", count}});
        if (mainTimerOver) {
            paid.push_back(Json{{"id", CoinItem}, {"cnt", IntegerField(*item, "store_money1").value_or(0) * count}});
        } else {
            for (const Json& price : ArrayField(*item, "store_clear_price")) {
                paid.push_back(Json{{"id", IntegerField(price, "id").value_or(0)},
                    {"cnt", IntegerField(price, "cnt").value_or(0) * count}});
            }
        }
    }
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
    return id && PartyRules::PartyOffer(record, Json{{"aid", *id}}) != nullptr;
}

Json PartyTaskRules::End(Json& record, const Json& request) const
{
    Json* offer = PartyRules::PartyOffer(record, Json{{"aid", IntegerField(request, "id").value_or(0)}});
    if (offer == nullptr) {
        return ErrorAnswer("story_action_end names no party of the player");
    }
    const std::int64_t now = _clock();
    if (IntegerField(*offer, "tm").value_or(0) > now || IntegerField(*offer, "ctm").value_or(0) > now) {
        return ErrorAnswer("story_action_end: the party's timers are not over");
    }
    (*offer)["id"] = 0;
    return RecordLookups::ChangedSections(record, {"items", "story_actions"});
}

std::optional<Json> PartyTaskRules::MoveTimes(Json& record, std::int64_t mainEnd, std::int64_t extraEnd, std::string& channel)
{
    const Json* offers = ObjectField(record, "story_actions");
    if (offers == nullptr) {
        return std::nullopt;
    }
    for (const auto& [key, listed] : offers->items()) {
        Json* offer = PartyRules::PartyOffer(record, Json{{"aid", IntegerField(listed, "id").value_or(0)}});
        if (offer == nullptr) {
            continue;
        }
        (*offer)["tm"] = mainEnd;
        (*offer)["ctm"] = extraEnd;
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
    return std::nullopt;
}

} // namespace devserver
