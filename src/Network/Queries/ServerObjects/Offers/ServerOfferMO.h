#pragma once
// The month offer: one bank position with rewards handed out over time.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOfferMO : ServerOffer {
    std::optional<int> Pos;
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    std::optional<std::vector<ItemCount>> RewardItems;
    std::optional<std::string> Sale;
    std::optional<std::string> SaleKey;
    // Sent under its member name in whatever letter case: the mapping reads
    // "Bought", Read every other spelling.
    std::optional<bool> Bought;
    // Time of the next reward.
    std::optional<std::int64_t> RewardTm;

    // The mapped keys and "Bought" in any letter case.
    static ServerOfferMO Read(const nlohmann::ordered_json& data);
};

ENGINE_JSON_RECORD(ServerOfferMO);
