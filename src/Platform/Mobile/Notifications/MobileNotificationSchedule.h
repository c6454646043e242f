#pragma once
// One planned notification: its device id, when it fires and the kind it
// came from, which answers its texts.

#include <cstdint>
#include <memory>
#include <string>

class MobileNotificationDataBase;

class MobileNotificationSchedule {
public:
    MobileNotificationSchedule(int notificationId, std::int64_t timestamp, std::shared_ptr<MobileNotificationDataBase> data);

    int NotificationId;
    // Unix seconds, UTC.
    std::int64_t Timestamp;

    std::string Type() const;
    std::string Title() const;
    std::string Key() const;
    std::string Message() const;
    std::string SmallIcon() const;
    std::string BigIcon() const;
    std::string Channel() const;
    int NotificationGroupId() const;

private:
    std::shared_ptr<MobileNotificationDataBase> _data;
};
