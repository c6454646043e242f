#pragma once
// The hedgehog houses ("hedgehogs").

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerHedgehogs : ServerAnimalCollector {
    // Number of hedgehogs.
    std::optional<int> Hedgehogs;
};

ENGINE_JSON_RECORD(ServerHedgehogs);
