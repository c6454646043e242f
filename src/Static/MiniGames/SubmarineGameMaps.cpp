/*
 * Builds a map from each record and finds it by id. GetById hands out the stored map itself, so a
 * run must clone it before drawing patterns.
 */
#include "Static/MiniGames/SubmarineGameMaps.h"

#include "Static/MiniGames/SubmarineGameMap.h"

SubmarineGameMaps::SubmarineGameMaps(const engine::json::OrderedMap<int, SubmarineMapModel>& models)
{
    for (const auto& entry : models) {
        All.insert_or_assign(entry.second.Id, std::make_shared<SubmarineGameMap>(&entry.second));
    }
}

std::shared_ptr<SubmarineGameMap> SubmarineGameMaps::GetById(std::int32_t id) const
{
    auto found = All.find(id);
    return found == All.end() ? nullptr : found->second;
}
