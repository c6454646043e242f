#include "User/Offers/UserOfferBankPackBonus.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBPB.h"

void UserOfferBankPackBonus::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferBPB>(data);
    if (record.Bought) {
        IsBought = *record.Bought;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBankPackBonus>(this));
    }
}
