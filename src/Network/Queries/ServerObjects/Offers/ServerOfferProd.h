#pragma once
// A production offer: a building's output bought through the bank.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferProd : ServerOffer {
    std::optional<int> Pos;
    // The position's entity: the first entry, its item id taken as an entity id.
    std::optional<std::vector<ItemCount>> PosEntity;
    // What is to be produced.
    std::optional<ItemCount> Items;
    std::optional<std::vector<ItemCount>> RewardItems;
    // Entity id of the building.
    std::optional<int> EntityId;
    std::optional<int> Progress;
};

ENGINE_JSON_RECORD(ServerOfferProd);
