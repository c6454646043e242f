/*
 * Looks up the offer that sells a paid bank position, puts its skin into the player's "skins" and
 * adds that section to an answer the caller has already begun, leaving both untouched when a
 * lookup on the way fails.
 */
#include "tools/devserver/BoardSkinOfferRules.h"

#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

const Json* BoardSkinOfferOf(const Json& record, std::int64_t position)
{
    const Json* offers = ObjectField(record, "action");
    if (offers == nullptr) {
        return nullptr;
    }
    for (const auto& [key, offer] : offers->items()) {
        const Json* data = offer.is_object() ? ObjectField(offer, "data") : nullptr;
        // The first matching offer wins. An offer without "pos" matches no position, because an
        // empty optional never equals a number.
        if (data != nullptr && TextField(offer, "type") == BoardSkinOfferRules::Type && IntegerField(*data, "pos") == position) {
            return data;
        }
    }
    return nullptr;
}

} // namespace

void BoardSkinOfferRules::Credit(Json& record, std::int64_t position, Json& answer) const
{
    const Json* offer = BoardSkinOfferOf(record, position);
    const Json* main = offer != nullptr ? ObjectField(*offer, "main_it") : nullptr;
    const Json* skins = ObjectField(_items, "skins");
    if (main == nullptr || skins == nullptr) {
        return;
    }
    const std::int64_t skinId = IntegerField(*main, "id").value_or(0);
    const Json* skin = ObjectField(*skins, std::to_string(skinId));
    const std::string kind = skin != nullptr ? TextField(*skin, "skin_type") : std::string();
    if (kind.empty()) {
        return;
    }
    if (!record["skins"].is_object()) {
        record["skins"] = Json::object();
    }
    // Replaces the entry of the same kind, so remaining time is not added up: at clock 1000 a skin
    // with "tm" 3600 ends at 4600.
    record["skins"][kind] = Json{{"item", skinId}, {"tm", _clock() + IntegerField(*skin, "tm").value_or(0)}};
    RecordLookups::ChangedUser(answer, record)["skins"] = record["skins"];
}

} // namespace devserver
