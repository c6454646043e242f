#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersWeek.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"

#include <algorithm>

void UserOfferFlowersWeek::Update(std::optional<std::string> type, const ServerOfferFlowersWeek& record)
{
    Type = std::move(type);
    StartTime = record.Stm.value_or(StartTime);
    if (record.NeedBuildEntityId) {
        NeedBuildEntityId = *record.NeedBuildEntityId > 0 ? record.NeedBuildEntityId : std::nullopt;
    }
    if (record.SpeedUpPrice) {
        SpeedUpPrice = record.SpeedUpPrice;
    }
    if (!record.Days) {
        return;
    }
    for (const auto& [dayId, dayRecord] : *record.Days) {
        auto day = std::find_if(Days.begin(), Days.end(), [id = dayId](const auto& known) { return known.Id == id; });
        if (day == Days.end()) {
            day = Days.insert(Days.end(), UserOfferFlowersDay(dayId));
        }
        day->Update(dayRecord);
    }
    std::sort(Days.begin(), Days.end(), [](const auto& left, const auto& right) { return left.Id < right.Id; });
}

bool UserOfferFlowersWeek::IsStarted() const { return _offer->CurStep >= Id; }

bool UserOfferFlowersWeek::IsCompleted() const
{
    return std::all_of(Days.begin(), Days.end(), [](const auto& day) { return day.IsCompleted; });
}

bool UserOfferFlowersWeek::IsStartTimeCome() const { return StartTime <= GameTime::Now(); }

bool UserOfferFlowersWeek::IsDueToStart() const
{
    return IsStartTimeCome() && !IsStarted() && (!NeedBuildEntityId || BuildingPlaced);
}

void UserOfferFlowersWeek::OnMapObjectNew(const UserMapObject& userMapObject)
{
    if (NeedBuildEntityId && userMapObject.Entity != nullptr && userMapObject.Entity->Id == *NeedBuildEntityId) {
        BuildingPlaced = true;
    }
}
