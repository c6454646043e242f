#pragma once
// Android's local notifications on a machine without them: the channels,
// the scheduled set and the cancels are kept (and each change logged at
// debug level) for tests to read; a test delivers a notification, one that
// opened the app included.

#include "engine/core/Event.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class LocalNotificationCenterStandIn {
public:
    struct Channel {
        std::string Id;
        std::string Name;
        std::string Description;
        int Importance = 0;
    };
    struct Notification {
        int Id = 0;
        std::string ChannelId;
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        std::string LargeIcon;
        // Unix seconds.
        std::int64_t FireTime = 0;
        bool AutoCancel = false;
        std::string IntentData;
    };

    static void RegisterNotificationChannel(const Channel& channel);
    static void SendNotificationWithExplicitID(const Notification& notification);
    static void CancelNotification(int id);
    static void CancelAllNotifications();
    // The notification whose tap opened the app, if one did.
    static std::optional<Notification> GetLastNotificationIntent() { return LastOpened; }

    // A notification arriving while the app runs; `opensApp` is a tap on it.
    static void Deliver(const Notification& notification, bool opensApp);

    static inline engine::Event<const Notification&> OnNotificationReceived;
    static inline std::vector<Channel> Channels;
    static inline std::map<int, Notification> Scheduled;
    static inline std::vector<int> Cancelled;
    static inline int CancelAllCount = 0;
    static inline std::optional<Notification> LastOpened;

    // Nothing scheduled, opened or recorded (tests).
    static void Reset();
};
