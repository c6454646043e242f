#pragma once
// A reward handed out as an offer (also on the player's return).

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferReward : ServerOffer {
    std::optional<std::vector<ItemCount>> Rits;
};

ENGINE_JSON_RECORD(ServerOfferReward);
