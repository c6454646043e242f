#pragma once
// What the desktop-store adapter offers the local notifications: the store's
// own toasts. The desktop-store adapter implements it.

#include <cstdint>
#include <string>

class IDesktopStoreNotifications {
public:
    virtual ~IDesktopStoreNotifications() = default;

    virtual void CancelAllLocalNotifications() = 0;
    virtual void SendLocalNotification(const std::string& text, std::int64_t timestamp, int id) = 0;
};
