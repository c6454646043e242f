/*
 * Sets the reminder's delay from its id: 203 gives 3 days, 259200 seconds.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationReturn.h"

MobileNotificationReturn::MobileNotificationReturn(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    SetTimeIn(Variant() * DAY_SECONDS);
}
