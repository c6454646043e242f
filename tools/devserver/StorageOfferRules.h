#pragma once
// The game server's rule for the storage pack ("storage" offer): the payment
// of its bank position ("pos") raises the home storage its ticket item
// ("item": the silo's, the shed's or the fish storage's) upgrades by "cnt"
// levels, up to the storage's last level, and names the storage's object in
// the answer.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/MapRules.h"

#include <cstdint>

namespace devserver {

class StorageOfferRules {
public:
    static constexpr const char* Type = "storage";

    // `items` is the catalogue's "items.json".
    StorageOfferRules(const Json& items, const MapRules& maps) : _items(items), _maps(maps) {}

    // Nothing for a position no storage pack sells.
    void Credit(Json& record, std::int64_t position, Json& answer) const;

private:
    const Json& _items;
    const MapRules& _maps;
};

} // namespace devserver
