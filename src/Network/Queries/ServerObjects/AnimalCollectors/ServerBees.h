#pragma once
// The hives and their bees ("bee").

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerBees : ServerAnimalCollector {
    // Number of bees.
    std::optional<int> Bee;
};

ENGINE_JSON_RECORD(ServerBees);
