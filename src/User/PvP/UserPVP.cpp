/*
 * Holds the contest's time windows and its single room object, and passes server records on to
 * them. Windows are merged first, then the global record, then the player's own, and listeners are
 * told once the room has been updated.
 */
#include "User/PvP/UserPVP.h"

#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPTime.h"

#include <algorithm>
#include <iterator>

UserPVP::UserPVP(UserData* user) : User(user) {}

UserPVP::~UserPVP() = default;

void UserPVP::Update(
    const ServerPvpLocalOffer* LocalData, const ServerPvpOffer* GlobalData, const std::vector<ServerSchedule>* PVPTimes)
{
    if (PVPTimes != nullptr) {
        UserPVPTime::Merge(AllTimes, *PVPTimes, "UserPVP");
    }
    // A global record with an empty id neither creates nor changes a room.
    if (GlobalData != nullptr && !GlobalData->Id.empty()) {
        if (Offer != nullptr) {
            Offer->UpdateGlobal(*GlobalData);
        } else {
            // A room nobody named yet: its data waits for the player record.
            MakeOffer()->UpdateGlobal(*GlobalData);
            if (LocalData == nullptr) {
                Updated();
                return;
            }
        }
    }
    // Global data for an existing room has been applied by now, but without a player record
    // Updated is not raised.
    if (LocalData == nullptr) {
        return;
    }
    (Offer != nullptr ? Offer : MakeOffer())->UpdateLocal(*LocalData);
    Updated();
}

std::shared_ptr<UserPVPOffer> UserPVP::MakeOffer()
{
    Offer = std::make_shared<UserPVPOffer>(User);
    return Offer;
}

std::shared_ptr<UserPVPTime> UserPVP::getById(int id) const { return UserPVPTime::ById(AllTimes, id); }

std::vector<std::shared_ptr<UserPVPTime>> UserPVP::getAllActiveTimes() const
{
    std::vector<std::shared_ptr<UserPVPTime>> active;
    // A window still to start counts as active too; it drops out once neither time is above 0.
    std::copy_if(AllTimes.begin(), AllTimes.end(), std::back_inserter(active),
        [](const auto& window) { return window->TimeLeftToStart() > 0 || window->TimeLeftToEnd() > 0; });
    return active;
}

std::shared_ptr<UserPVPTime> UserPVP::NextTime() const { return UserPVPTime::NextOf(AllTimes); }
