/*
 * Finds the requested pack in the player record, checks that its type allows taking it, books its
 * cost and items on the player's counts and answers with the changed sections. The lookup returns
 * a list and an index rather than the pack itself, because a free pack is erased from that list at
 * the end. Every refusal comes before the first change to the record.
 */
#include "tools/devserver/BankPackRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

namespace devserver {

namespace {

struct PackPlace {
    Json* List = nullptr;
    std::size_t At = 0;
};

PackPlace FindPack(Json& record, std::int64_t id)
{
    const auto banks = record.find("bank_packs");
    if (banks == record.end() || !banks->is_object()) {
        return {};
    }
    for (auto& [kind, sizes] : banks->items()) {
        if (!sizes.is_object()) {
            continue;
        }
        for (auto& [size, packs] : sizes.items()) {
            for (std::size_t at = 0; packs.is_array() && at < packs.size(); ++at) {
                if (IntegerField(packs[at], "id").value_or(0) == id) {
                    return {&packs, at};
                }
            }
        }
    }
    return {};
}

} // namespace

Json BankPackRules::Take(Json& record, const Json& request) const
{
    const PackPlace place = FindPack(record, IntegerField(request, "id").value_or(0));
    if (place.List == nullptr) {
        return ErrorAnswer("bankpack: no such pack");
    }
    // A copy, so that the items can still be shown in the answer after a free pack has been erased
    // from its list.
    const Json pack = (*place.List)[place.At];
    const std::string type = TextField(pack, "type");
    const Json* price = ObjectField(pack, "price");
    // The mini-game packs are sold for their price as crystal packs are.
    const bool forPrice = type == "pack" || type == "submarine" || type == "forest";
    const Json cost = forPrice && price != nullptr ? Json::array({*price}) : Json::array();
    // Each type has its own ground for refusal: a priced pack when the price is not held, an
    // advert pack when "adp_id" is missing or below 1, and a pack of another type unless it is
    // "free".
    if (forPrice ? !HeldItems::HoldsAll(record, cost)
            : type == "advert" ? IntegerField(request, "adp_id").value_or(0) < 1
                               : type != "free") {
        return ErrorAnswer("bankpack: the pack cannot be taken this way");
    }
    HeldItems::AddAll(record, cost, -1);
    const Json& items = ArrayField(pack, "items");
    HeldItems::AddAll(record, items, 1);
    if (type == "free") {
        place.List->erase(place.At);
    }
    Json answer = RecordLookups::ChangedSections(record, {"items", "bank_packs"});
    // Shown only: the counts come with "items".
    answer["drop"] = Json::array({Json{{"action", "bankpack"}, {"drop", items}, {"show", true}}});
    return answer;
}

} // namespace devserver
