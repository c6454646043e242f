#pragma once
// The squirrel houses ("squirrels"); the dog houses come in the same shape.

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerSquirrels : ServerAnimalCollector {
    // Number of squirrels.
    std::optional<int> Squirrels;
};

ENGINE_JSON_RECORD(ServerSquirrels);
