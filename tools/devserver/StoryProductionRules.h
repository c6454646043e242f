#pragma once
// The game server's rules for the production of story island objects
// ("story_start_contract", "story_end_contract", "story_speedup_contract",
// "story_buy_slot") on a stored player record. The island's own catalogue
// gives the object's entity ("contract_slots", "slot_price") and contracts
// ("tm", "entity", "in_items", "out_items", "speedup", "max_cnt"). The slots
// live on the object entry ("maps"/<area>/"objects"/<id>: "c", "slot",
// "cntcontr") and always run as a queue. Story items are paid from and paid
// to the island's stock ("story_items"/<area>), every other item the farm's.
// A refused command changes nothing and gets the error answer.

#include "tools/devserver/IslandStock.h"
#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

class StoryProductionRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Locations; // by area id: {"entity": {...}, "contracts": {...}}
        const Json& Items;     // "items.json"
    };

    StoryProductionRules(Catalogue catalogue, Clock clock)
        : _catalogue(catalogue), _stock(catalogue.Items), _clock(std::move(clock))
    {
    }

    Json Start(Json& record, const Json& request) const;
    Json Collect(Json& record, const Json& request) const;
    // Priced here from the time left; the client sends no price.
    Json SpeedUp(Json& record, const Json& request) const;
    Json BuySlot(Json& record, const Json& request) const;

private:
    // The story object a command names, with its slots listed in full.
    struct Producer {
        int AreaId = 0;
        int Id = 0;
        std::int64_t EntityId = 0;
        const Json* Location = nullptr;
        const Json* Entity = nullptr;
        Json Entry; // a copy of the object entry, written back when the command is accepted
    };

    std::optional<Producer> FindProducer(const Json& record, const Json& request, std::string& error) const;
    const Json* ContractOf(const Producer& producer, std::int64_t contractId) const;
    Json* SlotOf(Producer& producer, const Json& request) const;
    // Writes the entry back and answers the player's stocks and the entry.
    static Json Accept(Json& record, const Producer& producer);

    Catalogue _catalogue;
    IslandStock _stock;
    Clock _clock;
};

} // namespace devserver
