/*
 * Holds a percent discount on energy as a multiplier and applies it to costs on request. Update
 * turns the server's percent into the multiplier and its label, then announces the change;
 * PlayerEnergyCost looks up the current player's storm and passes a cost through it. A percent or
 * old cost that a record leaves out keeps its earlier value.
 */
#include "User/Offers/UserOfferEnergyStorm.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferEnergyStorm.h"
#include "UI/Screens/Offers/OfferEnergyStormWindow.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include <algorithm>
#include <cmath>

int UserOfferEnergyStorm::GetEnergyOutput(int energy) const
{
    // Rounds up, so 25 percent off a cost of 10 is 7.5 and becomes 8, and a cost of 1 stays 1.
    return static_cast<int>(std::ceil(Multiplier * static_cast<float>(energy)));
}

int UserOfferEnergyStorm::PlayerEnergyCost(int energy)
{
    // No user, no offer list or no storm all end in the undiscounted cost.
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    const auto storm = offers != nullptr ? offers->GetByType<UserOfferEnergyStorm>() : nullptr;
    return storm != nullptr && storm->NeedShowIcon() ? storm->GetEnergyOutput(energy) : energy;
}

std::string UserOfferEnergyStorm::TimeLeftString() const
{
    return TextFormatting::GetNumericTimeGrouped(std::max<std::int64_t>(TimeLeft(), 0), 2);
}

void UserOfferEnergyStorm::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferEnergyStorm>(data);
    if (record.OldEnergy) {
        OldEnergy = *record.OldEnergy;
    }
    if (record.Percent) {
        Percent = *record.Percent;
        Multiplier = static_cast<float>(Percent) * -0.01f + 1.0f;
        PercentText = "-" + std::to_string(Percent) + "%";
    }
    // Without an activation time the storm shows at once; with one, a server rule may still switch it on.
    if (!record.Time) {
        NeedShow = true;
    } else if (record.NeedShow) {
        // With a time but no flag in the record, the earlier NeedShow stays.
        NeedShow = *record.NeedShow;
    }
    // Fires last, so listeners read the updated fields.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferEnergyStorm>(this));
    }
}

void UserOfferEnergyStorm::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferEnergyStormWindow::Of(std::static_pointer_cast<UserOfferEnergyStorm>(shared_from_this()), addLogParams);
}
