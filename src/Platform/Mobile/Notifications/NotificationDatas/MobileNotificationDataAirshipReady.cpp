/*
 * Schedules a reminder for the moment when half a day of the airship offer remains, and leaves
 * Time at 0 without a user, an airship or an offer.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataAirshipReady.h"

#include "Game.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/UserData.h"

MobileNotificationDataAirshipReady::MobileNotificationDataAirshipReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    const auto* airship = Game::User != nullptr ? Game::User->Airship.get() : nullptr;
    if (airship == nullptr || airship->Offer == nullptr) {
        return;
    }
    const std::int64_t left = airship->Offer->TimeLeft();
    // With 50000 seconds left the time becomes now + 6800; at exactly 43200 or below that moment
    // is no longer ahead, so nothing is set.
    if (left > THRESHOLD_12_HOURS) {
        SetTime(Now() + left - THRESHOLD_12_HOURS);
    }
}
