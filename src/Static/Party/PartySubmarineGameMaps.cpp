/*
 * Turns each submarine map model into a shared party map, handing every one the same config
 * pointer.
 */
#include "Static/Party/PartySubmarineGameMaps.h"

#include "Static/Party/PartySubmarineGameMap.h"

PartySubmarineGameMaps::PartySubmarineGameMaps(const engine::json::OrderedMap<int, SubmarineMapModel>& data,
    const std::shared_ptr<const PartySubmarineGameConfig>& config)
{
    for (const auto& entry : data) {
        All.insert_or_assign(entry.second.Id, std::make_shared<PartySubmarineGameMap>(&entry.second, config));
    }
}
