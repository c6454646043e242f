/*
 * Turns the server's notification sections into lists of kinds and groups and answers look-ups on
 * them. The three sections are independent: a kind names its group only by number, and that number
 * is not checked against the group list. A rebuild makes new objects, so a pointer obtained before
 * an Update keeps showing the old values.
 */
#include "User/Notifications/UserNotifications.h"

#include <algorithm>
#include <iterator>

namespace {

// Only 1 switches a kind on.
constexpr int ENABLED = 1;

} // namespace

void UserNotifications::Update(const NotifSection* notif, const GroupSection* notifGrp, const TimeSection* tm)
{
    if (tm != nullptr) {
        UpdateTime(*tm);
    }
    if (notifGrp != nullptr) {
        UpdateGroups(*notifGrp);
    }
    if (notif != nullptr) {
        UpdateNotifications(*notif);
    }
}

void UserNotifications::UpdateTime(const TimeSection& tm)
{
    // Each hour is optional by itself: with 9 and 21 held, a section that carries only an end of
    // 22 gives 9 and 22.
    MinTime = tm.sh.value_or(MinTime);
    MaxTime = tm.eh.value_or(MaxTime);
}

void UserNotifications::UpdateGroups(const GroupSection& notifGrp)
{
    // The section is the full list, so an empty one leaves no groups.
    Groups.clear();
    for (const auto& [id, record] : notifGrp) {
        auto group = std::make_shared<UserNotificationGroup>();
        group->id = id;
        group->av = record.av.value_or(0);
        group->order = record.order.value_or(0);
        Groups.push_back(std::move(group));
    }
}

void UserNotifications::UpdateNotifications(const NotifSection& notif)
{
    Notifications.clear();
    for (const auto& [id, record] : notif) {
        auto kind = std::make_shared<UserNotification>();
        kind->id = id;
        // A number the record lacks becomes 0; the value held before the rebuild is not carried
        // over.
        kind->av = record.av.value_or(0);
        kind->order = record.order.value_or(0);
        kind->group = record.grp.value_or(0);
        kind->reqLevel = record.lvl.value_or(0);
        kind->enabled = record.en == ENABLED;
        Notifications.push_back(std::move(kind));
    }
}

std::vector<std::shared_ptr<UserNotification>> UserNotifications::GetNotificationsOfGroup(int groupIndex) const
{
    std::vector<std::shared_ptr<UserNotification>> kinds;
    std::copy_if(Notifications.begin(), Notifications.end(), std::back_inserter(kinds),
        [groupIndex](const std::shared_ptr<UserNotification>& kind) { return kind->group == groupIndex; });
    // Sorts only this copied list, so Notifications keeps the section's order. A plain std::sort
    // could swap kinds of equal order from one call to the next.
    std::stable_sort(kinds.begin(), kinds.end(),
        [](const std::shared_ptr<UserNotification>& left, const std::shared_ptr<UserNotification>& right) {
            return left->order < right->order;
        });
    return kinds;
}

std::shared_ptr<UserNotification> UserNotifications::GetNotificationsById(int Id) const
{
    auto found = std::find_if(Notifications.begin(), Notifications.end(),
        [Id](const std::shared_ptr<UserNotification>& kind) { return kind->id == Id; });
    return found != Notifications.end() ? *found : nullptr;
}
