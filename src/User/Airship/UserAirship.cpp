/*
 * Brings the server's airship data into the player's model and looks up its time windows. Update
 * handles the two parts separately: schedules are merged into AllTimes, and a room record updates
 * the offer and then raises the event.
 */
#include "User/Airship/UserAirship.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/PvP/UserPVPTime.h"

#include <algorithm>

// Only the address is kept, so the user data must outlive this object.
UserAirship::UserAirship(UserData& user) : User(&user) {}

UserAirship::~UserAirship() = default;

void UserAirship::Update(const ServerUserAirshipOffer* room, const std::vector<ServerSchedule>* times)
{
    if (times != nullptr) {
        UserPVPTime::Merge(AllTimes, *times, "UserAirship");
    }
    if (room == nullptr) {
        return;
    }
    // Made on the first room record and updated in place afterwards, so holders of the offer see
    // later changes.
    if (Offer == nullptr) {
        Offer = std::make_shared<UserAirshipOffer>(*User);
    }
    Offer->Update(*room);
    // Raised after the offer is updated, so listeners read the new state. An update with schedules
    // alone returns earlier and raises nothing.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserAirshipUpdated());
    }
}

std::shared_ptr<UserPVPTime> UserAirship::GetById(int id) const { return UserPVPTime::ById(AllTimes, id); }

std::shared_ptr<UserPVPTime> UserAirship::GetNextTime() const { return UserPVPTime::NextOf(AllTimes); }
