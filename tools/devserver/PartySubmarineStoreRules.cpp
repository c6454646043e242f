/*
 * Empties the submarine's overflow store, either into the player's items or for a price. Stored
 * turns the section's text keys into ids and counts, and Clear adds everything up in one object
 * before it touches the record, so a refusal for lack of room comes before any item moves. Party
 * lookup, storage room and the answer come from PartySubmarineRules, which must outlive this
 * object because it is held by reference.
 */
#include "tools/devserver/PartySubmarineStoreRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/PartySubmarineRules.h"
#include "tools/devserver/RecordLookups.h"

#include <charconv>
#include <optional>
#include <string>

namespace devserver {

// An absent store gives an empty list, a key that is not a whole number gives none. Clear refuses
// both, but a bad key is caught here before any entry is paid.
std::optional<std::vector<std::pair<std::int64_t, std::int64_t>>> PartySubmarineStoreRules::Stored(const Json& section)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> stored;
    const Json* store = ObjectField(section, "store");
    const Json* items = store != nullptr ? ObjectField(*store, "items") : nullptr;
    if (items == nullptr) {
        return stored;
    }
    for (const auto& [key, count] : items->items()) {
        std::int64_t id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc() || end != key.data() + key.size()) {
            return std::nullopt;
        }
        if (count.is_number_integer() && count.get<std::int64_t>() >= 1) {
            stored.emplace_back(id, count.get<std::int64_t>());
        }
    }
    return stored;
}

Json PartySubmarineStoreRules::Clear(Json& record, const Json& request) const
{
    Json* offer = PartySubmarineRules::SubmarineParty(record, request);
    const std::int64_t type = IntegerField(request, "type").value_or(0);
    Json* section = offer != nullptr ? &(*offer)["submarine"] : nullptr;
    const auto stored = section != nullptr && section->is_object() ? Stored(*section) : std::nullopt;
    if (offer == nullptr || (type != TO_STORE && type != SELL) || !stored || stored->empty()) {
        return ErrorAnswer("party_submarine_store_clear: no party offer, an unknown type, or an empty store");
    }
    Json paid = Json::object();
    std::int64_t goods = 0;
    for (const auto& [id, count] : *stored) {
        if (type == TO_STORE) {
            // Adds to the sum instead of setting it, because two spellings of one id, such as "7"
            // and "07", parse to the same number.
            paid[std::to_string(id)] = paid.value(std::to_string(id), std::int64_t{0}) + count;
            goods += _submarine.IsPartyGood(id) ? count : 0;
            continue;
        }
        const Json* item = RecordLookups::ItemById(_submarine.Items(), id);
        for (const Json& part : item != nullptr ? ArrayField(*item, "store_clear_price") : Json::array()) {
            const std::string key = std::to_string(IntegerField(part, "id").value_or(0));
            // The price is for one piece: 3 stored pieces at 5 of some item pay 15, and equal
            // price items of different goods run together under one key.
            paid[key] = paid.value(key, std::int64_t{0}) + IntegerField(part, "cnt").value_or(0) * count;
        }
    }
    // All or nothing, unlike the end of a run: 3 party goods with room for 2 are refused whole.
    // Other items are left out of goods and need no room. Selling skips the test.
    if (type == TO_STORE && goods > _submarine.StorageRoom(record, *offer)) {
        return ErrorAnswer("party_submarine_store_clear: too little room in the party storage");
    }
    for (const auto& [key, count] : paid.items()) {
        HeldItems::Add(record, std::stoll(key), count.get<std::int64_t>());
    }
    // The whole store goes, so a repeated request finds nothing stored and is refused.
    section->erase("store");
    return PartySubmarineRules::SubmarineAnswer(record, *offer);
}

} // namespace devserver
