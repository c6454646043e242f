#pragma once
// The game server's rules for the production commands ("contrstrt",
// "contrend", "contrdel", "contrendforce", "contrspeedup", "objaddslot") on a stored player
// record. A building's slots live on its object entry of the record
// ("maps"/<area>/"objects"/<id>: "c" the slot count, "slot" the list of
// {"id", "cid", "tm"}, cid 0 for a free slot, a text for one of the player's
// dynamic contracts). Each command is checked against
// that entry and the catalogue, applied, and answered with the player's items
// and the changed entry; a refused command changes nothing and gets the error
// answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace devserver {

class ProductionRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Entities;  // "entity.json"
        const Json& Contracts; // "contr.json"
        const Json& Drops;     // "drops.json"
        const Json& Items;     // "items.json"
    };

    ProductionRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    Json Start(Json& record, const Json& request) const;
    Json Collect(Json& record, const Json& request) const;
    Json Cancel(Json& record, const Json& request) const;
    // Ends a running contract for its crystal price; free while the main tutorial runs.
    Json SpeedUp(Json& record, const Json& request) const;
    // Ends a running contract for the building's ticket count, paid with the
    // ticket items first and the rest with charges of its speed-up house
    // (the record's "suh"); free during the tutorial.
    Json SpeedUpByBoost(Json& record, const Json& request) const;
    Json BuySlot(Json& record, const Json& request) const;

private:
    // The building a command names, on the caller's map.
    struct Building {
        int AreaId = 0;
        int Id = 0;
        const Json* Entity = nullptr;
        Json Entry; // a copy of the object entry, written back when the command is accepted
    };

    std::optional<Building> FindBuilding(const Json& record, const Json& where, const Json& request, std::string& error) const;
    // The slot `slotId` of the building, added as free when the entry lacks it; none outside the slot count.
    Json* SlotOf(Building& building, int slotId) const;
    int SlotCount(const Building& building) const;
    const Json& Level(const Building& building) const;
    const Json* Contract(std::int64_t contractId) const;
    // What a slot's "cid" names, in the catalogue's shape: a catalogue contract
    // by number, or by text the player's dynamic contract ("dyn_contr").
    std::optional<Json> ContractOf(const Json& record, const Json& cid) const;
    // What the contract pays on collection: a dynamic contract's "dropmain_res", else its "dropmain" drop.
    Json Yield(const Json& contract) const;
    // The building makes the contract: one of its "contrs", or a dynamic contract of its entity with runs left.
    bool Makes(const Building& building, const Json& cid, const Json& contract) const;
    bool IsCurrency(std::int64_t itemId) const;
    std::int64_t ResultItem(const Json& contract) const;
    std::int64_t RunTime(const Json& record, const Json& entity, const Json& contract) const;
    // The ticket item standing in for one charge of the house: its own, else the crop ticket.
    std::int64_t BoostTicket(const Json& houseEntity) const;
    // Takes `count` tickets' worth from the player: items first, then house charges; false when short.
    bool PayBoost(Json& record, std::int64_t houseEntityId, const Json& houseEntity, std::int64_t count) const;
    // Pays the contract's "start_drop"; true when story energy was given.
    bool GrantStartDrop(Json& record, const Json& contract) const;
    // Writes the entry back and answers the items and the entry.
    static Json Accept(Json& record, const Building& building);

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
