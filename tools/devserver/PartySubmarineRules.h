#pragma once
// The game server's rules for the party submarine, kept in the Hawaii party
// offer's "submarine" section ("map_id", "upgrd", "free", "free_cnt", "pos",
// "store" and the run's "started" mark). Each command names the party under
// "id"; a refused command changes nothing and gets the error answer:
// "party_submarine_map_start" {"id", "map_id"} takes the map's "fuel" fuel
// items and deals the run's "maps" (refused without the fuel or while the
// store holds items); "party_submarine_map_end" pays the "items" after a start,
// into the player's items as far as the party storage has room and the rest as
// "store" additions; "party_submarine_upgrade" {"id", "p"} takes the next
// level's "in_its" and raises "upgrd"; "party_submarine_free" gives "free_cnt"
// fuel (twice with an advert's "adp_id") once "free" is past, and sets the next.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>

namespace devserver {

class PartySubmarineRules {
public:
    using Clock = std::function<std::int64_t()>;

    // Seconds from one free fuel to the next.
    static constexpr std::int64_t FREE_FUEL_PERIOD = 4 * 3600;

    struct Catalogue {
        const Json& Items;         // "items.json"
        const Json& Party;         // "party.json": the party goods' types
        const Json& StorageLevels; // "party_store_levels.json"
        const Json& Settings;      // "party_submarine_settings.json"
        const Json& Elements;      // "party_submarine.json"
        const Json& Maps;          // "party_submarine_maps.json"
    };

    PartySubmarineRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    Json MapStart(Json& record, const Json& request) const;
    Json MapEnd(Json& record, const Json& request) const;
    Json Upgrade(Json& record, const Json& request) const;
    Json TakeFreeFuel(Json& record, const Json& request) const;

    // The party offer that the request's "id" names, or none.
    static Json* SubmarineParty(Json& record, const Json& request);
    // The answer with the party offer as it stands.
    static Json SubmarineAnswer(const Json& record, const Json& offer);
    // The room the storage level gives, less the party goods the player holds.
    std::int64_t StorageRoom(const Json& record, const Json& offer) const;
    bool IsPartyGood(std::int64_t itemId) const;
    const Json& Items() const { return _catalogue.Items; }

private:
    std::int64_t FuelItem() const;
    const Json* MapById(std::int64_t mapId) const;

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
