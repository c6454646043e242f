/*
 * Fills, empties and recognises the money boxes among a player's offers. A box's contents are not
 * stored in the box but are the held count of its counter item, so filling and refreshing both go
 * through HeldItems. ContractTrigger turns a building request into a trigger number of the kind
 * Fill takes. Fill then finds the box with a task for that trigger and adds its portion up to the
 * capacity.
 */
#include "tools/devserver/MoneyBoxRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr std::string_view MONEY_BOX_OFFER_TYPE = "pb2";
constexpr std::int64_t MONEY_BOX_COINS = 1;

constexpr std::array<std::pair<std::string_view, int>, 6> MONEY_BOX_CORRALS{{
    {"ChickenCorral", 4}, {"CowCorral", 5}, {"PigCorral", 6}, {"SheepCorral", 7}, {"GoatCorral", 8}, {"DuckCorral", 9}}};

std::optional<float> MoneyBoxFloat(const Json& object, std::string_view key)
{
    const auto found = object.find(std::string(key));
    return found != object.end() && found->is_number() ? std::optional<float>(found->get<float>()) : std::nullopt;
}

// The client's own capacity rule, in the same 32-bit float steps.
std::int64_t MoneyBoxCount(const Json& data, std::int64_t boxType, std::int64_t level)
{
    if (const auto dcost = MoneyBoxFloat(data, "dcost"); dcost && boxType == MONEY_BOX_COINS) {
        const float l = static_cast<float>(level);
        const float factor = ((1.86f * l * l + 0.02f * l * l * l) - 2.5f * l + 1.4f) / 100.0f + 6.0f;
        return static_cast<std::int64_t>(std::floor(*dcost * factor));
    }
    const auto count = MoneyBoxFloat(data, "cnt");
    return count ? static_cast<std::int64_t>(*count) : 0;
}

// Returns the last task of the trigger's type when several match, and null when none does.
const Json* MoneyBoxTask(const Json& box, int trigger)
{
    const Json* tasks = ObjectField(box, "tsk");
    if (tasks == nullptr) {
        return nullptr;
    }
    const Json* found = nullptr;
    for (const auto& [key, task] : tasks->items()) {
        if (task.is_object() && IntegerField(task, "type").value_or(0) == trigger) {
            found = &task;
        }
    }
    return found;
}

} // namespace

bool MoneyBoxRules::Serves(Json& record, const Json& request)
{
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == MONEY_BOX_OFFER_TYPE;
}

Json MoneyBoxRules::Refresh(Json& record, const Json& request) const
{
    Json* box = RecordLookups::OfferOfRequest(record, request);
    if (box == nullptr || TextField(*box, "type") != MONEY_BOX_OFFER_TYPE) {
        return ErrorAnswer("actionrefresh names no money box");
    }
    // Adding the negated count brings the counter to zero, which is what empties the box.
    if (const auto item = IntegerField(*box, "item")) {
        HeldItems::Add(record, *item, -HeldItems::Count(record, *item));
    }
    (*box)["tm"] = _clock() + REFRESHED_SECONDS;
    return RecordLookups::ChangedSections(record, {"items", "action"});
}

void MoneyBoxRules::Fill(Json& record, int trigger, std::int64_t times, Json& answer) const
{
    const Json* boxes = ObjectField(record, "action");
    if (boxes == nullptr || times < 1) {
        return;
    }
    // A record without a level counts as level 1.
    const std::int64_t level = IntegerField(record.value("info", Json::object()), "level").value_or(1);
    for (const auto& [key, box] : boxes->items()) {
        // A box whose "tm" has been reached is skipped, so the search goes on to the next one.
        if (!box.is_object() || TextField(box, "type") != MONEY_BOX_OFFER_TYPE || IntegerField(box, "tm").value_or(0) <= _clock()) {
            continue;
        }
        const Json* task = MoneyBoxTask(box, trigger);
        const auto item = IntegerField(box, "item");
        if (task == nullptr || !item) {
            continue;
        }
        const std::int64_t type = IntegerField(box, "win_type").value_or(0);
        const std::int64_t capacity = MoneyBoxCount(box.value("th", Json::object()), type, level);
        const std::int64_t held = HeldItems::Count(record, *item);
        // The portion is cut to the room left: with a portion of 5, 3 times, 90 held and a
        // capacity of 100, min(15, 10) adds 10. A box that is full or over its capacity gives zero
        // or less, and the check below then leaves both record and answer alone.
        const std::int64_t amount = std::min(MoneyBoxCount(*task, type, level) * times, capacity - held);
        if (amount > 0) {
            HeldItems::Add(record, *item, amount);
            RecordLookups::ChangedUser(answer, record)["items"][std::to_string(*item)] = HeldItems::Count(record, *item);
        }
        // The first running box with the task ends the search even when it was full, so nothing
        // spills over into a second box.
        return;
    }
}

// Goes from the request's area and object ids to the entity id in the record, then to the
// catalogue entity, whose "#id" is compared with the corral names. "CowCorral" gives 5. A failed
// lookup at any step ends in 0.
int MoneyBoxRules::ContractTrigger(const Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "areaid");
    const auto objectId = IntegerField(request.value("obj", Json::object()), "id");
    if (!areaId || !objectId) {
        return 0;
    }
    const auto entityId = RecordLookups::RowEntity(record, static_cast<int>(*areaId), static_cast<int>(*objectId));
    const Json* entity = entityId ? RecordLookups::EntityById(_entities, *entityId) : nullptr;
    const std::string model = entity != nullptr ? TextField(*entity, "#id") : std::string();
    for (const auto& [corral, trigger] : MONEY_BOX_CORRALS) {
        if (model == corral) {
            return trigger;
        }
    }
    return 0;
}

} // namespace devserver
