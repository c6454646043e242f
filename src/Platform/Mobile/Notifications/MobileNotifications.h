#pragma once
// The local notifications of the mobile build. A desktop schedules none, so
// there is nothing to clear or reschedule.

class MobileNotifications {
public:
    virtual ~MobileNotifications() = default;

    // Clears the scheduled notifications and restarts their scheduling, as on
    // regaining focus.
    virtual void ResetNotifications() {}
};
