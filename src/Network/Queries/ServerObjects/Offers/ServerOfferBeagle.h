#pragma once
// The dog with the chest on the map, read from the offer's object beside its
// ServerOffer. Positions are map cells (x, y).

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBeagle {
    // Chest entity id.
    std::optional<int> Chest;
    // Pet entity id.
    std::optional<int> Pet;
    std::optional<std::vector<int>> PetPos;
    std::optional<std::vector<int>> ChestPos;
    std::optional<std::vector<int>> BuyPos;
    std::optional<int> Area;
    // Above 0 when bought.
    std::optional<int> Status;
    std::optional<int> Pos;
    std::optional<int> OldPos;
    // Sale in percent.
    std::optional<int> Sale;
    std::optional<ItemCount> Price;
    // Message keys.
    std::optional<std::vector<std::string>> Messages;
    // Seconds between messages.
    std::optional<int> MessageDelay;
    // A free purchase is available.
    std::optional<bool> FreeBuy;
    // Opening time in seconds.
    std::optional<int> OpenTime;
    std::optional<ItemCount> OpenPrice;
    // Advert point that opens the chest.
    std::optional<int> OpenAdvertId;
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<EntityCount>> RewardEntity;
};

ENGINE_JSON_RECORD(ServerOfferBeagle);
