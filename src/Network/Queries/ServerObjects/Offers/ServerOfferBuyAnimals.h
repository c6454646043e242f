#pragma once
// An offer of animals for an animal house, with their food.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyAnimalsData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferBuyAnimals : ServerOffer {
    // Bank positions by animal index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBuyAnimalsData>> Data;
    std::optional<std::vector<ItemCount>> ItemFood;
    // Entity id of the animal house.
    std::optional<int> CoteEntity;
};

ENGINE_JSON_RECORD(ServerOfferBuyAnimals);
