#pragma once
// The train ("tordr"): its wagons of boxes and their rewards.

#include "Network/Queries/ServerObjects/Orders/ServerTrainOrder.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerTrainOrders {
    // Wagon id -> (box id -> box order); a null box leaves its wagon.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, std::optional<ServerTrainOrder>>>> Groups;
    // Reward of each wagon, in wagon order.
    std::optional<std::vector<std::vector<ItemCount>>> RewardForGroup;
    // Reward of the train chest.
    std::optional<std::vector<ItemCount>> RewardBox;
    // Skin reward per wagon id.
    std::optional<engine::json::OrderedMap<int, std::vector<ItemCount>>> SkinRewardForGroup;
    std::optional<std::int64_t> TimeStart;
    std::optional<std::int64_t> TimeEnd;
    // A buff has been used on the train.
    std::optional<bool> Buff;
};

ENGINE_JSON_RECORD(ServerTrainOrders);
