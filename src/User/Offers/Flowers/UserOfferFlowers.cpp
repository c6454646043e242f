#include "User/Offers/Flowers/UserOfferFlowers.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowers.h"

#include <algorithm>

bool UserOfferFlowers::ContainIsland(int islandId) const
{
    return std::any_of(
        _dayIslands.begin(), _dayIslands.end(), [islandId](const auto& day) { return day.second == islandId; });
}

// A day sent again with its task replaces what the day had.
void UserOfferFlowers::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    const auto record = engine::json::FromJson<ServerOfferFlowers>(data);
    if (!record.Weeks) {
        return;
    }
    for (const auto& [weekId, week] : *record.Weeks) {
        if (!week.Days) {
            continue;
        }
        for (const auto& [dayId, day] : *week.Days) {
            if (!day.TaskData) {
                continue;
            }
            if (day.TaskData->IslandId) {
                _dayIslands[{weekId, dayId}] = *day.TaskData->IslandId;
            } else {
                _dayIslands.erase({weekId, dayId});
            }
        }
    }
}
