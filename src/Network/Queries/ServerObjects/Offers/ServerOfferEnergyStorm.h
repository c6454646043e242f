#pragma once
// The energy storm: an offer shown after the player's energy was taken.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferEnergyStorm : ServerOffer {
    // Energy before the storm.
    std::optional<int> OldEnergy;
    std::optional<int> Percent;
    std::optional<bool> NeedShow;
};

ENGINE_JSON_RECORD(ServerOfferEnergyStorm);
