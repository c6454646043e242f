#pragma once
// One racing property of an animal.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserAnimalPropery {
    // End of the property's upgrade.
    std::optional<int> Time;
    std::optional<int> Level;
};

ENGINE_JSON_RECORD(ServerUserAnimalPropery);
