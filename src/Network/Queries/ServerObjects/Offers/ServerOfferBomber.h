#pragma once
// An offer to clear objects off the map, read from the offer's object beside
// its ServerOffer.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferBomber {
    // Sale in percent.
    std::optional<int> Sale;
    std::optional<ItemCount> Price;
    // Ticket item id.
    std::optional<int> Ticket;
    // Items of the removal.
    std::optional<std::vector<ItemCount>> Items;
    // The objects, as item counts.
    std::optional<std::vector<ItemCount>> Objects;
};

ENGINE_JSON_RECORD(ServerOfferBomber);
