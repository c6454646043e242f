/*
 * Carries a slots offer from selection through payment to restart, all inside the player's record.
 * Select stores the chosen building's object id under "sel". SellsSelected then tells whether a
 * position matches that building's pack, and CreditSelected adds the slots and removes both pack
 * and selection. Init sets a new end time once the old one has passed.
 */
#include "tools/devserver/SlotsOfferRules.h"

#include "tools/devserver/RecordLookups.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr const char* Selected = "sel";

Json WarningAnswer(const std::string& text) { return Json{{"warn", text}}; }

// The building's pack of the offer; none when the offer sells it none.
const Json* PackOf(const Json& offer, const std::string& objectId)
{
    const Json* packs = ObjectField(offer, "data");
    return packs != nullptr ? ObjectField(*packs, objectId) : nullptr;
}

// The member when it is an object; else none.
Json* MutableObject(Json* object, const std::string& key)
{
    // Null in gives null out, so lookups can be nested and tested once at the end.
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    const auto found = object->find(key);
    return found != object->end() && found->is_object() ? &*found : nullptr;
}

} // namespace

bool SlotsOfferRules::Serves(const Json& record, const Json& request)
{
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == Type;
}

Json SlotsOfferRules::Select(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr || TextField(*offer, "type") != Type) {
        return ErrorAnswer("actionset names no slots offer of the player");
    }
    const std::string objectId = std::to_string(IntegerField(request, "id").value_or(0));
    const Json* pack = PackOf(*offer, objectId);
    if (pack == nullptr || IntegerField(*pack, "p") != IntegerField(request, "pos")) {
        return WarningAnswer("actionset: the offer sells no such position for that building");
    }
    const std::string offerKey = std::to_string(IntegerField(request, "aid").value_or(0));
    Json answer = Json::object();
    if (BoolField(request, "delete")) {
        (*offer)["data"].erase(objectId);
        // Erased before the copy is taken, so the answer does not carry the selection.
        offer->erase(Selected);
        Json changed = *offer;
        // The record loses the pack outright, while the answer names it with null in place of the
        // other packs: for building 42, "data" is {"42": null}.
        changed["data"] = Json{{objectId, nullptr}};
        RecordLookups::ChangedUser(answer, record)["action"][offerKey] = changed;
        return answer;
    }
    (*offer)[Selected] = std::stoll(objectId);
    return answer;
}

Json SlotsOfferRules::Init(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr || TextField(*offer, "type") != Type) {
        return ErrorAnswer("actioninit names no slots offer of the player");
    }
    const std::int64_t now = _clock();
    // An offer without "tm" counts as ended, and so does one that ends at this very second.
    if (IntegerField(*offer, "tm").value_or(0) > now) {
        return ErrorAnswer("actioninit: the slots offer still runs");
    }
    (*offer)["tm"] = now + IntegerField(*offer, "dur").value_or(DefaultSeconds);
    offer->erase(Selected);
    return RecordLookups::ChangedSections(record, {"action"});
}

bool SlotsOfferRules::SellsSelected(const Json& offer, std::int64_t position)
{
    const auto selected = IntegerField(offer, Selected);
    const Json* pack = selected ? PackOf(offer, std::to_string(*selected)) : nullptr;
    return pack != nullptr && IntegerField(*pack, "p") == position;
}

// A building without its own count ("c") counts its slot entries.
void SlotsOfferRules::CreditSelected(Json& record, Json& offer)
{
    const std::string objectId = std::to_string(IntegerField(offer, Selected).value_or(0));
    // Points into the offer, so the pack has to be read before the erase at the end.
    const Json* pack = PackOf(offer, objectId);
    Json* maps = MutableObject(&record, "maps");
    Json* building = MutableObject(MutableObject(MutableObject(maps, "1"), "objects"), objectId);
    if (pack != nullptr && building != nullptr) {
        Json& slots = (*building)["slot"];
        if (!slots.is_array()) {
            slots = Json::array();
        }
        // With no "c", three slot entries and a pack of 2 give 5. The size can be taken because
        // `slots` has been made an array above.
        const std::int64_t count = IntegerField(*building, "c").value_or(static_cast<std::int64_t>(slots.size()));
        (*building)["c"] = count + IntegerField(*pack, "s").value_or(0);
        for (Json& slot : slots) {
            // Slots whose "cid" is 0 or missing run nothing and keep their time.
            if (IntegerField(slot, "cid").value_or(0) != 0) {
                slot["tm"] = 0;
            }
        }
    }
    // The pack and the selection go even when the building was not found on the map.
    offer["data"].erase(objectId);
    offer.erase(Selected);
}

} // namespace devserver
