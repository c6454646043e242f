#pragma once
// The second estate's treasury pass: its thresholds, the ones already
// rewarded, and the item whose count drives it.

#include "Network/Queries/ServerObjects/Estate2/ServerEstateBattlePassThreshold.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <vector>

class Item;

struct ServerEstate2Battlepass {
    // Ids of the thresholds whose reward has been taken.
    std::optional<std::vector<int>> Rewarded;
    // In order; a threshold's id is its index.
    std::optional<std::vector<ServerEstateBattlePassThreshold>> Thresholds;
    // None when absent or unknown to the catalogue.
    std::shared_ptr<Item> ThresholdItem;
};

ENGINE_JSON_RECORD(ServerEstate2Battlepass);
