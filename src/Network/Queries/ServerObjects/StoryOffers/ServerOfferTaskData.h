#pragma once
// The task of a flower day: what to collect, produce or build, and where.

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferTaskRefreshData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferTaskData {
    // Task kind.
    std::string Type;
    // Item to collect.
    std::optional<::ItemCount> ItemCount;
    std::optional<int> IslandId;
    std::optional<int> IslandTaskId;
    // Farm contracts. Kept as sent until the catalogue's contract record is built.
    std::optional<std::vector<engine::json::Value>> ContrArray;
    std::optional<int> DynContractId;
    // Catalogue entity id.
    std::optional<int> Entity;
    std::optional<ServerOfferTaskRefreshData> RefreshData;
};

ENGINE_JSON_RECORD(ServerOfferTaskData);
