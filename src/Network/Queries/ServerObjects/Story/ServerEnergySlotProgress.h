#pragma once
// One energy slot of a map record's "energy_slots": when its running contract
// ends and the advert point the server offers on it. −1 marks an absent value.

#include "engine/json/Mapper.h"

#include <cstdint>

struct ServerEnergySlotProgress {
    std::int64_t EndTime = -1;
    std::int32_t AdvertId = -1;
};

ENGINE_JSON_RECORD(ServerEnergySlotProgress);
