#pragma once
// One task of the fifth meta event, with its data by key.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerStoryOfferMeta5Task {
    struct DataItem {
        std::optional<int> EntityId;
        std::optional<int> ItemId;
        std::optional<int> ActionId;
        std::optional<int> Count;

        // The item and count; none unless both are given.
        std::optional<::ItemCount> ToItemCount() const
        {
            if (!ItemId || !Count) {
                return std::nullopt;
            }
            return ::ItemCount(*ItemId, *Count);
        }
    };

    std::optional<int> EntityId;
    // Items to hand in.
    std::optional<std::vector<ItemCount>> InItems;
    // Story island id.
    std::optional<int> Island;
    std::string Status;
    std::optional<engine::json::OrderedMap<std::string, DataItem>> Data;
    std::optional<ItemCount> Reward;
};

ENGINE_JSON_RECORD(ServerStoryOfferMeta5Task::DataItem);

ENGINE_JSON_RECORD(ServerStoryOfferMeta5Task);
