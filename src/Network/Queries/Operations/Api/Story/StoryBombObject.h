#pragma once
// One object blown up by a story bomb, by its map object id: the energy the
// blast took from it. Energies by object id go to the map record the commands
// send.

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>

struct StoryBombObject {
    std::int32_t Energy = 0;

    using Energies = engine::json::OrderedMap<std::int32_t, std::int32_t>;
    using Map = engine::json::OrderedMap<std::int32_t, StoryBombObject>;

    // The objects in the given order.
    static Map FromEnergies(const Energies& energies);
};

ENGINE_JSON_RECORD(StoryBombObject);
