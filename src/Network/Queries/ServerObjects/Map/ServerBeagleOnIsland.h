#pragma once
// The beagle of a map and the chest it guards.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerBeagleOnIsland {
    // Entity id of the chest.
    std::optional<int> Chest;
    // Entity id of the beagle.
    std::optional<int> Pet;
    // Beagle cell, x then y.
    std::optional<std::vector<int>> PetPos;
    // Chest cell, x then y.
    std::optional<std::vector<int>> ChestPos;
    // Index of the current place.
    std::optional<int> Pos;
    // Index of the previous place.
    std::optional<int> OldPos;
    // Discount of the price.
    std::optional<int> Sale;
    // Price of the beagle's offer.
    std::optional<ItemCount> Price;
    // Time at which the chest opens.
    std::optional<int> OpenTime;
    // Price to open the chest at once.
    std::optional<ItemCount> OpenPrice;
    // Advert point that opens the chest.
    std::optional<int> OpenAdvertId;
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<EntityCount>> RewardEntity;

    bool operator==(const ServerBeagleOnIsland&) const = default;
};

ENGINE_JSON_RECORD(ServerBeagleOnIsland);
