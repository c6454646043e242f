#pragma once
// The teletype of trade adverts ("tt").

#include "Network/Queries/ServerObjects/Market/ServerTeletypeItem.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerTeletype {
    // Time of the next refresh.
    std::optional<int> RefreshTime;
    std::optional<std::vector<ServerTeletypeItem>> Ads;
};

ENGINE_JSON_RECORD(ServerTeletype);
