#pragma once
// The party submarine's maps by map id, each drawing with the party config.

#include "Static/MiniGames/SubmarineGameMaps.h"

#include <memory>

class PartySubmarineGameConfig;

class PartySubmarineGameMaps : public SubmarineGameMaps {
public:
    // Keyed by each model's own id; a later model with the same id replaces the earlier one.
    PartySubmarineGameMaps(const engine::json::OrderedMap<int, SubmarineMapModel>& data,
        const std::shared_ptr<const PartySubmarineGameConfig>& config);
};
