#include "User/Offers/Flowers/UserOfferFlowers.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowers.h"

#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "User/Offers/OfferIconTemplate.h"

#include <algorithm>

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
    // The days come ordered by week, so each week's days are one run.
    int completed = 0;
    for (auto day = _days.begin(); day != _days.end();) {
        const int week = day->first.first;
        bool allEnded = true;
        for (; day != _days.end() && day->first.first == week; ++day) {
            allEnded = allEnded && day->second.End;
        }
        completed += allEnded ? 1 : 0;
    }
    return completed;
}

engine::Promise<OfferIcon*> UserOfferFlowers::GetIcon()
{
    return OfferIconTemplate::Create<OfferIconFlowers>(std::string(ICON_TEMPLATE), shared_from_this());
}
