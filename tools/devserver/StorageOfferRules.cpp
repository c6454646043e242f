/*
 * Turns a paid bank position into storage levels: the offer gives the ticket item, the ticket's
 * model picks the storage, and MapRules does the raising.
 */
#include "tools/devserver/StorageOfferRules.h"

#include <array>
#include <string_view>
#include <utility>

namespace devserver {

namespace {

// The storage each ticket upgrades: an entity type, or the fish storage's model id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> StorageOfTicket{{
    {"ticket_silos", "silo"},
    {"ticket_shed", "shed"},
    {"ticket_fishstorage", "FishStorage"},
}};

// The first matching offer wins; the pointer leads into the record, so it is good only until the
// record changes.
const Json* PackOf(const Json& record, std::int64_t position)
{
    const Json* offers = ObjectField(record, "action");
    if (offers == nullptr) {
        return nullptr;
    }
    for (const auto& [key, offer] : offers->items()) {
        if (offer.is_object() && TextField(offer, "type") == StorageOfferRules::Type
            && IntegerField(offer, "pos") == position) {
            return &offer;
        }
    }
    return nullptr;
}

} // namespace

void StorageOfferRules::Credit(Json& record, std::int64_t position, Json& answer) const
{
    const Json* pack = PackOf(record, position);
    if (pack == nullptr) {
        return;
    }
    // Read out before RaiseStorage is handed the record that the pack lies in.
    const std::int64_t levels = IntegerField(*pack, "cnt").value_or(0);
    const Json* catalogue = ObjectField(_items, "items");
    const Json* ticket = catalogue != nullptr ? ObjectField(*catalogue, std::to_string(IntegerField(*pack, "item").value_or(0)))
                                              : nullptr;
    // An unknown ticket leaves the model empty, which matches no row below, so nothing is raised.
    const std::string model = ticket != nullptr ? TextField(*ticket, "#id") : std::string();
    for (const auto& [ticketModel, storage] : StorageOfTicket) {
        if (model == ticketModel) {
            _maps.RaiseStorage(record, std::string(storage), levels, answer);
            return;
        }
    }
}

} // namespace devserver
