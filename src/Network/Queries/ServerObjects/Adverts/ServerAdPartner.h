#pragma once
// One advert partner of an advert point.

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerAdPartner {
    // The partner's own point id.
    int PointId = 0;
    std::string Name;
    bool Available = false;
    std::optional<ServerAdReward> Reward;
};

ENGINE_JSON_RECORD(ServerAdPartner);
