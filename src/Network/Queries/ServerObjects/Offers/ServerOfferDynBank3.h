#pragma once
// A bank position whose reward the player partly chooses.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferDynBank3 : ServerOffer {
    std::optional<int> Pos;
    std::optional<std::vector<ItemCount>> Reward;
    // Items to choose from.
    std::optional<std::vector<ItemCount>> Select;
    // Indexes already chosen.
    std::optional<std::vector<int>> Selected;
};

ENGINE_JSON_RECORD(ServerOfferDynBank3);
