#include "User/Offers/Flowers/UserOfferFlowers.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowers.h"

#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/Flower2Pers.h"
#include "Map/MapObjects/Flower3Pers.h"
#include "Map/MapObjects/Flower4Pers.h"
#include "Map/MapObjects/Flower5Pers.h"
#include "Map/MapObjects/Flower6Pers.h"
#include "Map/MapObjects/FlowerPers.h"
#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "User/Offers/OfferIconTemplate.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

bool UserOfferFlowers::ContainIsland(int islandId) const
{
    return std::any_of(
        _days.begin(), _days.end(), [islandId](const auto& day) { return day.second.Island == islandId; });
}

namespace {

template <class Day, class Record>
void ApplyDay(Day& state, const Record& day)
{
    state.Progress = day.Progress.value_or(state.Progress);
    state.Count = day.Count.value_or(state.Count);
    if (day.End) {
        state.End = *day.End > 0;
    }
    if (day.TaskData) {
        state.Island = day.TaskData->IslandId;
    }
}

} // namespace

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
            ApplyDay(_days[{weekId, dayId}], day);
        }
    }
}

int UserOfferFlowers::GetCountCompletedOrCanGetRewardDays() const
{
    return static_cast<int>(std::count_if(
        _days.begin(), _days.end(), [](const auto& day) { return day.second.End || day.second.CanGetReward(); }));
}

bool UserOfferFlowers::HaveAnyRewardToTake() const
{
    return std::any_of(_days.begin(), _days.end(), [](const auto& day) { return day.second.CanGetReward(); });
}

int UserOfferFlowers::CompletedWeeksCount() const
{
    const std::vector<UserOfferFlowersWeek> weeks = Weeks();
    return static_cast<int>(std::count_if(weeks.begin(), weeks.end(), [](const auto& week) { return week.IsCompleted; }));
}

std::vector<UserOfferFlowersWeek> UserOfferFlowers::Weeks() const
{
    // The days come ordered by week, so each week's days are one run.
    std::vector<UserOfferFlowersWeek> weeks;
    for (const auto& [key, state] : _days) {
        if (weeks.empty() || weeks.back().Id != key.first) {
            weeks.push_back({key.first, true, {}});
        }
        weeks.back().Days.push_back({key.second, state.End, state.CanGetReward()});
        weeks.back().IsCompleted = weeks.back().IsCompleted && state.End;
    }
    return weeks;
}

FlowerPers* UserOfferFlowers::CreatePers(MapBase& map) const
{
    static const std::map<std::string, FlowerPers& (*)(MapBase&), std::less<>> HOSTS{
        {"fw", [](MapBase& on) -> FlowerPers& { return on.CreateIsoObject<FlowerPers>({1, 1}); }},
        {"fw2", [](MapBase& on) -> FlowerPers& { return on.CreateIsoObject<Flower2Pers>({1, 1}); }},
        {"fw3", [](MapBase& on) -> FlowerPers& { return on.CreateIsoObject<Flower3Pers>({1, 1}); }},
        {"fw4", [](MapBase& on) -> FlowerPers& { return on.CreateIsoObject<Flower4Pers>({1, 1}); }},
        {"fw5", [](MapBase& on) -> FlowerPers& { return on.CreateIsoObject<Flower5Pers>({1, 1}); }},
        {"fw_ny", [](MapBase& on) -> FlowerPers& { return on.CreateIsoObject<Flower6Pers>({1, 1}); }}};
    const auto host = HOSTS.find(Type);
    if (host == HOSTS.end()) {
        GameLogger::warning("[UserOfferFlowers] No host for the offer type " + Type);
        return nullptr;
    }
    FlowerPers& pers = host->second(map);
    map.AddChild(pers);
    return &pers;
}

void UserOfferFlowers::TryToShowWindow(bool queued)
{
    GameLogger::info("[UserOfferFlowers] No window yet for the offer " + Type + (queued ? " (queued)" : ""));
}

engine::Promise<OfferIcon*> UserOfferFlowers::GetIcon()
{
    return OfferIconTemplate::Create<OfferIconFlowers>(std::string(ICON_TEMPLATE), shared_from_this());
}
