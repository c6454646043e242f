#pragma once
// One bank position of an offer's "data" map: its labels, icons and what the
// pack holds.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBankItem {
    std::string Pos;
    std::string Sale;
    std::string Buy;
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<ItemCount>> RewardItems;
};

ENGINE_JSON_RECORD(ServerOfferBankItem);
