#pragma once
// One racing animal of the player ("ranim", keyed by animal id).

#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimalPropery.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserAnimal {
    std::optional<bool> Bought;
    // Racing properties by property id.
    std::optional<engine::json::OrderedMap<int, ServerUserAnimalPropery>> Types;
    // Time until which the animal is busy.
    std::optional<int> Time;
};

ENGINE_JSON_RECORD(ServerUserAnimal);
