/*
 * Turns a museum collection in for its reward. TakeReward makes all its checks first, then takes
 * the parts, gives the drop and marks the collection, so a refusal leaves the record as it was.
 * The collections and drops are held by reference and must outlive the rules object.
 */
#include "tools/devserver/MuseumRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace devserver {

namespace {

// One of each part item ({"id", "cnt": 1}).
Json OneOfEachPart(const Json& collection)
{
    Json parts = Json::array();
    const Json* listed = ObjectField(collection, "parts");
    if (listed != nullptr) {
        for (const auto& [key, itemId] : listed->items()) {
            if (itemId.is_number_integer()) {
                parts.push_back(Json{{"id", itemId}, {"cnt", 1}});
            }
        }
    }
    return parts;
}

// The catalogue writes the drop id as text; 0 (no drop) for anything else.
std::int64_t RewardDrop(const Json& collection)
{
    // The whole text has to be a number: "12" gives 12, while "12a" stops before the end and gives
    // 0, as does an empty text.
    const std::string text = TextField(collection, "rwrd_drop");
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

// The mark may be a boolean or a positive number; TakeReward itself writes true.
bool TurnedIn(const Json& own) { return BoolField(own, "end") || IntegerField(own, "end").value_or(0) > 0; }

} // namespace

Json MuseumRules::TakeReward(Json& record, const Json& request) const
{
    const std::string id = std::to_string(IntegerField(request, "id").value_or(0));
    const Json* collection = _collections.is_object() ? ObjectField(_collections, id) : nullptr;
    if (collection == nullptr) {
        return ErrorAnswer("collrwrd names no collection");
    }
    const Json* own = ObjectField(record, "colls");
    own = own != nullptr ? ObjectField(*own, id) : nullptr;
    // A collection with "renewable" of 1 or more passes here even when already marked.
    if (own != nullptr && TurnedIn(*own) && IntegerField(*collection, "renewable").value_or(0) < 1) {
        return ErrorAnswer("collrwrd: the collection was turned in already");
    }
    const Json parts = OneOfEachPart(*collection);
    // An empty list is refused too, since otherwise a collection without usable parts would give
    // its reward for nothing.
    if (parts.empty() || !HeldItems::HoldsAll(record, parts)) {
        return ErrorAnswer("collrwrd lacks parts of the collection");
    }
    HeldItems::AddAll(record, parts, -1);
    HeldItems::AddAll(record, RecordLookups::DropItems(_drops, RewardDrop(*collection)), 1);
    record["colls"][id]["end"] = true;
    // The client adds the reward itself once the answer is in: counts sent here would be counted twice.
    return RecordLookups::ChangedSections(record, {"colls"});
}

} // namespace devserver
