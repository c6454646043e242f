#pragma once
// The maps of the submarine event by map id.

#include "Static/MiniGames/SubmarineMapModel.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>

class SubmarineGameMap;

class SubmarineGameMaps {
public:
    // Keyed by each model's own id, not the file's key; a later model with
    // the same id replaces the earlier one.
    virtual ~SubmarineGameMaps() = default;
    explicit SubmarineGameMaps(const engine::json::OrderedMap<int, SubmarineMapModel>& models);

    // None for an unknown id.
    std::shared_ptr<SubmarineGameMap> GetById(std::int32_t id) const;

    engine::json::OrderedMap<std::int32_t, std::shared_ptr<SubmarineGameMap>> All;

protected:
    // For a derived set that builds its own maps.
    SubmarineGameMaps() = default;
};
