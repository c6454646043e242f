#pragma once
// One task of the sixth meta event: the items and entities it needs.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerStoryOfferMeta6Task {
    struct TaskData {
        // An item or an entity with its count.
        struct DataItem {
            std::optional<int> ItemId;
            std::optional<int> Count;

            // None unless both the id and the count are given.
            std::optional<ItemCount> ToItemCount() const;
            std::optional<EntityCount> ToEntityCount() const;
        };

        // Items needed.
        std::optional<std::vector<DataItem>> items;
        // Entities needed.
        std::optional<std::vector<DataItem>> entities;

        // Every entry in order, an entry without both keys as an empty place;
        // none without the list.
        std::optional<std::vector<std::optional<ItemCount>>> Items() const;
        std::optional<std::vector<std::optional<EntityCount>>> Entities() const;
    };

    std::optional<int> EntityId;
    // Items to hand in.
    std::optional<std::vector<ItemCount>> InItems;
    // Story island id.
    std::optional<int> Island;
    std::string Status;
    std::optional<TaskData> Data;
    std::optional<ItemCount> Reward;
};

ENGINE_JSON_RECORD(ServerStoryOfferMeta6Task::TaskData::DataItem);

ENGINE_JSON_RECORD(ServerStoryOfferMeta6Task::TaskData);

ENGINE_JSON_RECORD(ServerStoryOfferMeta6Task);
