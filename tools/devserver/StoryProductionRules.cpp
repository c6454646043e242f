/*
 * Runs the contract queue of a story island object: starting, collecting and speeding up contracts
 * and buying slots. FindProducer resolves the object against the record and the catalogue and
 * hands out a copy of its entry with the slots normalised; ContractOf and SlotOf then pick from
 * it. The commands change that copy, pay through the island stock, and finish with Accept, which
 * writes the copy back and builds the answer. Payment has to come before Accept, or the answer
 * would show the old stocks. A refusal simply drops the copy.
 */
#include "tools/devserver/StoryProductionRules.h"

#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {

// Only the contract id decides. A finished contract still occupies its slot, whatever its time,
// until it is collected.
bool IsFreeStorySlot(const Json& slot) { return IntegerField(slot, "cid").value_or(0) == 0; }

// The slots 1..count in order, each from the entry's list or free.
Json FullSlotList(const Json& entry, int count)
{
    Json slots = Json::array();
    for (int id = 1; id <= count; ++id) {
        Json slot{{"id", id}, {"cid", 0}, {"tm", 0}};
        // Ids outside 1..count are dropped, and when an id is listed twice the later row wins.
        // With count 3 and only slot 2 listed, the result is free, slot 2 as listed, free.
        for (const Json& listed : ArrayField(entry, "slot")) {
            if (IntegerField(listed, "id").value_or(0) == id) {
                slot["cid"] = IntegerField(listed, "cid").value_or(0);
                slot["tm"] = IntegerField(listed, "tm").value_or(0);
            }
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Every other running slot ends `seconds` earlier, never below 0.
void PullStoryQueue(Json& slots, const Json& skipped, std::int64_t now, std::int64_t seconds)
{
    for (Json& other : slots) {
        // The skipped slot is recognised by its address, so it must be an element of this very
        // array and not a copy. Slots that are free or already finished keep their times.
        if (&other != &skipped && !IsFreeStorySlot(other) && IntegerField(other, "tm").value_or(0) > now) {
            other["tm"] = std::max<std::int64_t>(0, IntegerField(other, "tm").value_or(0) - seconds);
        }
    }
}

} // namespace

std::optional<StoryProductionRules::Producer> StoryProductionRules::FindProducer(
    const Json& record, const Json& request, std::string& error) const
{
    const auto areaId = IntegerField(request, "id");
    const auto id = IntegerField(request, "object_id");
    // The upper bounds keep the casts to int below from changing the ids.
    if (!areaId || !id || *areaId <= 0 || *areaId > INT32_MAX || *id <= 0 || *id > INT32_MAX) {
        error = "the command needs the island's \"id\" and a positive \"object_id\"";
        return std::nullopt;
    }
    const std::string areaKey = std::to_string(*areaId);
    const Json* location = ObjectField(_catalogue.Locations, areaKey);
    const auto entityId = RecordLookups::RowEntity(record, static_cast<int>(*areaId), static_cast<int>(*id));
    const Json* entities = location != nullptr ? ObjectField(*location, "entity") : nullptr;
    const Json* entity = entities != nullptr && entityId ? ObjectField(*entities, std::to_string(*entityId)) : nullptr;
    // Only an entity with a positive "contract_slots" produces. A non-null entity also proves that
    // entityId holds a value, which the code below relies on.
    if (entity == nullptr || IntegerField(*entity, "contract_slots").value_or(0) <= 0) {
        error = "the command names no story production of the island";
        return std::nullopt;
    }
    Producer producer{static_cast<int>(*areaId), static_cast<int>(*id), *entityId, location, entity, Json::object()};
    const Json* objects = ObjectField(record["maps"][areaKey], "objects");
    if (const Json* entry = objects != nullptr ? ObjectField(*objects, std::to_string(*id)) : nullptr) {
        producer.Entry = *entry;
    }
    const auto listed = static_cast<std::int64_t>(ArrayField(producer.Entry, "slot").size());
    // The stored "c" goes before the entity's default, but never hides listed slots: "c" 2 with
    // three listed rows gives 3. The upper clamp bounds the list that a damaged record could make
    // the next line build.
    const std::int64_t count = std::max(
        IntegerField(producer.Entry, "c").value_or(IntegerField(*entity, "contract_slots").value_or(0)), listed);
    producer.Entry["c"] = std::clamp<std::int64_t>(count, 0, 1000);
    // From here on the slot with id n stands at index n - 1. SlotOf and Collect depend on that.
    producer.Entry["slot"] = FullSlotList(producer.Entry, static_cast<int>(producer.Entry["c"].get<std::int64_t>()));
    return producer;
}

const Json* StoryProductionRules::ContractOf(const Producer& producer, std::int64_t contractId) const
{
    const Json* contracts = ObjectField(*producer.Location, "contracts");
    const Json* contract = contracts != nullptr ? ObjectField(*contracts, std::to_string(contractId)) : nullptr;
    // A contract belongs to one entity. One without an "entity" is refused too, because an empty
    // optional never equals a number.
    if (contract == nullptr || IntegerField(*contract, "entity") != producer.EntityId) {
        return nullptr;
    }
    return contract;
}

// The pointer leads into the producer's own entry. It holds only while that producer stays in
// place and its slot array is not grown or shrunk.
Json* StoryProductionRules::SlotOf(Producer& producer, const Json& request) const
{
    const std::int64_t slotId = IntegerField(request, "slot_id").value_or(0);
    Json& slots = producer.Entry["slot"];
    if (slotId < 1 || slotId > static_cast<std::int64_t>(slots.size())) {
        return nullptr;
    }
    return &slots[static_cast<std::size_t>(slotId - 1)];
}

// Writes the whole entry, so the normalised slots and count reach the record too, even where the
// command did not touch them. Maps or objects that the record lacks are created on the way.
Json StoryProductionRules::Accept(Json& record, const Producer& producer)
{
    const std::string areaKey = std::to_string(producer.AreaId);
    const std::string idKey = std::to_string(producer.Id);
    Json& map = record["maps"][areaKey];
    if (!map["objects"].is_object()) {
        map["objects"] = Json::object();
    }
    map["objects"][idKey] = producer.Entry;
    Json answer = Json::object();
    Json& user = RecordLookups::ChangedUser(answer, record);
    IslandStock::Answer(user, record, producer.AreaId);
    user["maps"][areaKey]["objects"][idKey] = producer.Entry;
    return answer;
}

Json StoryProductionRules::Start(Json& record, const Json& request) const
{
    std::string error;
    auto producer = FindProducer(record, request, error);
    if (!producer) {
        return ErrorAnswer(error);
    }
    const std::int64_t contractId = IntegerField(request, "contract_id").value_or(0);
    const Json* contract = ContractOf(*producer, contractId);
    if (contract == nullptr) {
        return ErrorAnswer("story_start_contract names a contract the object does not make");
    }
    Json* slot = SlotOf(*producer, request);
    if (slot == nullptr || !IsFreeStorySlot(*slot)) {
        return ErrorAnswer("story_start_contract names no free slot");
    }
    // A "max_cnt" of 0 or none means no limit, and such contracts are not counted in "cntcontr"
    // either.
    const std::int64_t maxCount = IntegerField(*contract, "max_cnt").value_or(0);
    const std::string contractKey = std::to_string(contractId);
    const std::int64_t ran = IntegerField(producer->Entry.value("cntcontr", Json::object()), contractKey).value_or(0);
    if (maxCount > 0 && ran >= maxCount) {
        return ErrorAnswer("story_start_contract: the contract has run its times");
    }
    const Json& inputs = ArrayField(*contract, "in_items");
    if (!_stock.HoldsAll(record, producer->AreaId, inputs)) {
        return ErrorAnswer("story_start_contract lacks the contract's items");
    }
    // The contract starts when the last one in the queue ends, or now if that is later. At time
    // 1000, with another slot ending at 1300, a contract of 200 seconds ends at 1500. Free slots
    // have time 0 and do not delay it.
    std::int64_t start = _clock();
    for (const Json& other : producer->Entry["slot"]) {
        start = std::max(start, IntegerField(other, "tm").value_or(0));
    }
    (*slot)["cid"] = contractId;
    (*slot)["tm"] = start + IntegerField(*contract, "tm").value_or(0);
    if (maxCount > 0) {
        producer->Entry["cntcontr"][contractKey] = ran + 1;
    }
    // The holdings were checked above, so the subtraction comes only after the last possible
    // refusal.
    _stock.AddAll(record, producer->AreaId, inputs, -1);
    return Accept(record, *producer);
}

Json StoryProductionRules::Collect(Json& record, const Json& request) const
{
    std::string error;
    auto producer = FindProducer(record, request, error);
    if (!producer) {
        return ErrorAnswer(error);
    }
    Json* slot = SlotOf(*producer, request);
    if (slot == nullptr || IsFreeStorySlot(*slot) || IntegerField(*slot, "tm").value_or(0) > _clock()) {
        return ErrorAnswer("story_end_contract names no finished contract");
    }
    const Json* contract = ContractOf(*producer, IntegerField(*slot, "cid").value_or(0));
    // If the catalogue no longer has the contract for this entity, the slot is emptied without
    // paying anything, so it does not stay blocked.
    _stock.AddAll(record, producer->AreaId, contract != nullptr ? ArrayField(*contract, "out_items") : Json::array(), 1);
    // The emptied slot waits at the end of the queue; the ids follow the order.
    Json& slots = producer->Entry["slot"];
    // The index is read from the slot before the erase moves the later rows forward; after this
    // line `slot` must not be used. Collecting slot 1 of three turns slots 2 and 3 into 1 and 2,
    // and the new free row becomes 3.
    slots.erase(slots.begin() + (IntegerField(*slot, "id").value_or(1) - 1));
    slots.push_back(Json{{"id", 0}, {"cid", 0}, {"tm", 0}});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]["id"] = static_cast<std::int64_t>(i) + 1;
    }
    return Accept(record, *producer);
}

Json StoryProductionRules::SpeedUp(Json& record, const Json& request) const
{
    std::string error;
    auto producer = FindProducer(record, request, error);
    if (!producer) {
        return ErrorAnswer(error);
    }
    Json* slot = SlotOf(*producer, request);
    const std::int64_t now = _clock();
    const Json* contract = slot != nullptr && !IsFreeStorySlot(*slot) ? ContractOf(*producer, IntegerField(*slot, "cid").value_or(0)) : nullptr;
    // The time left counts from now, so for a contract still waiting in the queue it includes the
    // wait before its start, and the price grows with it.
    const std::int64_t left = slot != nullptr ? IntegerField(*slot, "tm").value_or(0) - now : 0;
    if (contract == nullptr || left <= 0) {
        return ErrorAnswer("story_speedup_contract names no running contract");
    }
    // At least 1, so that a contract without a duration does not divide by zero.
    const std::int64_t full = std::max<std::int64_t>(1, IntegerField(*contract, "tm").value_or(1));
    // The price is the "speedup" value scaled by the time left and rounded up. With 150 of 600
    // seconds left and a "speedup" of 10, 2.5 becomes 3.
    const auto due = static_cast<std::int64_t>(std::ceil(
        static_cast<double>(left) * static_cast<double>(IntegerField(*contract, "speedup").value_or(0)) / static_cast<double>(full)));
    const Json price = Json::array({{{"id", RecordLookups::ItemIdByCode(_catalogue.Items, "Money2")}, {"cnt", due}}});
    if (!_stock.HoldsAll(record, producer->AreaId, price)) {
        return ErrorAnswer("story_speedup_contract is not paid");
    }
    _stock.AddAll(record, producer->AreaId, price, -1);
    // The others move up by the time saved. At time 1000, speeding up a slot that ends at 1300
    // moves the next one from 1500 to 1200. The slot itself is then set to end now, which Collect
    // accepts as finished.
    PullStoryQueue(producer->Entry["slot"], *slot, now, left);
    (*slot)["tm"] = now;
    return Accept(record, *producer);
}

Json StoryProductionRules::BuySlot(Json& record, const Json& request) const
{
    std::string error;
    auto producer = FindProducer(record, request, error);
    if (!producer) {
        return ErrorAnswer(error);
    }
    const std::int64_t next = static_cast<std::int64_t>(producer->Entry["slot"].size()) + 1;
    // Slots are sold strictly in order. With three slots only 4 is accepted, and a repeat of the
    // same request is refused because the next one is then 5.
    if (IntegerField(request, "slot_id") != next) {
        return ErrorAnswer("story_buy_slot names another slot than the next one");
    }
    const Json* prices = ObjectField(*producer->Entity, "slot_price");
    const Json offered = prices != nullptr ? ArrayField(*prices, std::to_string(next)) : Json::array();
    if (offered.empty()) {
        return ErrorAnswer("story_buy_slot: the object sells no further slot");
    }
    // Only the first entry of the slot's price list is charged; further entries are ignored.
    const Json price = Json::array({offered.front()});
    if (!_stock.HoldsAll(record, producer->AreaId, price)) {
        return ErrorAnswer("story_buy_slot is not affordable");
    }
    _stock.AddAll(record, producer->AreaId, price, -1);
    // The count and the list grow together, so the next FindProducer finds them in agreement.
    producer->Entry["c"] = next;
    producer->Entry["slot"].push_back(Json{{"id", next}, {"cid", 0}, {"tm", 0}});
    return Accept(record, *producer);
}

} // namespace devserver
