#include "User/Airship/UserAirship.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/PvP/UserPVPTime.h"

#include <algorithm>

UserAirship::UserAirship(UserData& user) : User(&user) {}

UserAirship::~UserAirship() = default;

void UserAirship::Update(const ServerUserAirshipOffer* room, const std::vector<ServerSchedule>* times)
{
    if (times != nullptr) {
        ApplyTimes(*times);
    }
    if (room == nullptr) {
        return;
    }
    if (Offer == nullptr) {
        Offer = std::make_shared<UserAirshipOffer>(*User);
    }
    Offer->Update(*room);
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserAirshipUpdated());
    }
}

void UserAirship::ApplyTimes(const std::vector<ServerSchedule>& times)
{
    const std::int64_t now = GameTime::Now();
    for (const ServerSchedule& record : times) {
        if (!record.Id) {
            GameLogger::warning("[UserAirship] A fair window without \"id\" is skipped");
            continue;
        }
        if (const std::shared_ptr<UserPVPTime> known = GetById(*record.Id)) {
            known->Refresh(record);
            if (known->TimeLeftToEnd() == 0) {
                AllTimes.erase(std::find(AllTimes.begin(), AllTimes.end(), known));
            }
            continue;
        }
        const bool toCome = (record.StartTime && now < *record.StartTime) || (record.EndTime && now < *record.EndTime);
        if (toCome) {
            AllTimes.push_back(std::make_shared<UserPVPTime>(record));
        }
    }
}

std::shared_ptr<UserPVPTime> UserAirship::GetById(int id) const
{
    const auto found
        = std::find_if(AllTimes.begin(), AllTimes.end(), [id](const auto& window) { return window->Id == id; });
    return found != AllTimes.end() ? *found : nullptr;
}

std::shared_ptr<UserPVPTime> UserAirship::GetNextTime() const { return UserPVPTime::NextOf(AllTimes); }
