#pragma once
// The game server's rules for the energy contracts of a story island
// ("story_energy_start_contract", "story_energy_end_contract",
// "story_energy_speedup_contract") on a stored player record. The island's
// own catalogue lists the contracts by slot id ("energy_contracts": "tm",
// "energy", "speedup", "speedup_advert_id", "in_items"); the slot's state is
// "maps"/<area>/"energy_slots"/<sid>: {"energy": end time, "advert_id"}, and
// a slot without an entry is free. A contract starts only in a bought slot
// (slot ids up to "expdtn"/"slots", bought by "expdtnbuyslot"). A collected contract adds its energy to
// the player's story energy ("info"/"energy"). A refused command changes
// nothing and gets the error answer.

#include "tools/devserver/IslandStock.h"
#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

class EnergyContractRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Locations; // by area id: {"energy_contracts": {...}, ...}
        const Json& Items;     // "items.json"
    };

    EnergyContractRules(Catalogue catalogue, Clock clock)
        : _catalogue(catalogue), _stock(catalogue.Items), _clock(std::move(clock))
    {
    }

    Json Start(Json& record, const Json& request) const;
    Json Collect(Json& record, const Json& request) const;
    // Free for the contract's own advert point ("adp_id"), else paid in crystals.
    Json SpeedUp(Json& record, const Json& request) const;

private:
    // The slot a command names, with its contract and its stored entry.
    struct Slot {
        int AreaId = 0;
        int Id = 0;
        std::string Key;
        const Json* Contract = nullptr;
        const Json* Entry = nullptr; // none for a free slot
    };

    std::optional<Slot> FindSlot(const Json& record, const Json& request, std::string& error) const;
    // Answers the map's energy slots and the player's stocks.
    static Json Accept(Json& record, const Slot& slot);

    Catalogue _catalogue;
    IslandStock _stock;
    Clock _clock;
};

} // namespace devserver
