#pragma once
// The bomber standing on the map with its prizes, read from the offer's object
// beside its ServerOffer.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferBomber2 {
    // Entity id of the bomber.
    std::optional<int> Bomber;
    // Map cell (x, y).
    std::optional<std::vector<int>> BomberPos;
    std::optional<std::vector<ItemCount>> PrizeItems;
    std::optional<int> Step;
};

ENGINE_JSON_RECORD(ServerOfferBomber2);
