#pragma once
// The advert offer a map object carries ("advert"): its advert point and the reward shown for it.

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerAdvertObject {
    int AdvertId = 0;
    std::optional<ServerAdReward> AdReward;

    bool operator==(const ServerAdvertObject&) const = default;
};

ENGINE_JSON_RECORD(ServerAdvertObject);
