#include "User/Offers/UserOfferProd.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferProd.h"

void UserOfferProd::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferProd>(data);
    if (record.Progress) {
        Progress = *record.Progress;
    }
    if (record.Items) {
        NeedCount = record.Items->Count;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferProd>(this));
    }
}
