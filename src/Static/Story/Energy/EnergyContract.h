#pragma once
// One energy contract of a story location, by slot: items in, a fixed amount
// of story energy out after a fixed time.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct EnergyContract {
    // Production time in seconds.
    int Time = 0;
    // Energy the contract yields.
    int EnergyCount = 0;
    // Premium-currency price of finishing at once.
    int Speedup = 0;
    // Advert point that finishes it for a watched advert; absent: no advert offer.
    std::optional<int> SpeedupAdvertId;
    // Taken when the contract starts.
    std::optional<std::vector<ItemCount>> items;

    // The yield as the story energy item with `EnergyCount`.
    ItemCount Energy() const;
};

ENGINE_JSON_RECORD(EnergyContract);
