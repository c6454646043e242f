#include "User/Offers/UserOfferMonthOffer.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMO.h"

bool UserOfferMonthOffer::CanGetReward() const
{
    return IsBought && RewardTime.has_value() && *RewardTime <= GameTime::Now() && TimeLeft() > 0;
}

void UserOfferMonthOffer::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferMO>(data);
    if (record.Bought) {
        IsBought = *record.Bought;
    }
    if (record.RewardTm) {
        RewardTime = record.RewardTm;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferMonthOffer>(this));
    }
}
