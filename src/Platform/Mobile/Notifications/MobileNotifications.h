#pragma once
// The local notifications of the phone game: when the app goes to the
// background or quits, the device is given a fresh set of reminders (spaced,
// not too soon and inside the player's hours); when the player comes back they
// are cleared, and while the game runs the set is rebuilt on a timer. It also
// keeps the push token with the player's credentials and reports opened
// notifications and push messages to the server.

#include "Platform/Mobile/Notifications/MobileNotification.h"
#include "Platform/Mobile/Notifications/MobileNotificationSchedule.h"
#include "Platform/Mobile/Notifications/PushMessagingStandIn.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MobileLocalNotificationsManager;

// Held by a shared pointer: the Firebase gate's callbacks keep only a weak one.
class MobileNotifications : public std::enable_shared_from_this<MobileNotifications> {
public:
    static constexpr const char* TAG = "[MobileNotifications] ";

    // The 29 kinds, in list order.
    static const std::vector<MobileNotification>& allNotifications();

    MobileNotifications();
    virtual ~MobileNotifications();
    MobileNotifications(const MobileNotifications&) = delete;
    MobileNotifications& operator=(const MobileNotifications&) = delete;

    virtual void OnMessageReceived(const PushMessagingStandIn::Message& message);
    virtual void OnTokenReceived(const std::string& token);

    // Called once, when the loading chain starts the platform.
    void Init();
    void Free();
    // Clears the device's set and restarts the timer, so texts and times are rebuilt.
    void ResetNotifications();
    void RegisterNotifications();
    void ClearNotifications();
    void ResetTimer();
    void ResendFirebaseToken();
    void SetFirebaseToken(const std::string& token);

    // The schedules sorted by time, each moved no sooner than the minimum
    // delay, apart from the one before and inside the player's hours.
    static std::vector<MobileNotificationSchedule> CreateConcreteSchedules(std::vector<MobileNotificationSchedule> schedules);
    // The time moved into the local window [minTime, maxTime) when outside it.
    static std::int64_t ClampNightTime(std::int64_t timestamp, int minTime, int maxTime, bool startSeparate);
    // Every schedule of the kinds, in list order, before spacing.
    static std::vector<MobileNotificationSchedule> BuildSchedules(const std::vector<MobileNotification>& kinds);

    // Sends a "notif" record once the game has loaded (at once when it has).
    void SendWhenLoaded(engine::json::Value record);

    void Log(std::string_view text) const;

private:
    void OnFocus();
    void OnUnFocus();
    void OnFirstLoad();
    void SetUpPush();
    void RequestToken();
    void LogPermission(PushMessagingStandIn::Outcome outcome) const;
    void FlushPendingRecords();
    // Ends the timer, the manager and every subscription, leaving the device as it is.
    void StopListening();

    std::unique_ptr<MobileLocalNotificationsManager> _manager;
    engine::Disposable _timer;
    engine::CompositeDisposable _subscriptions;
    engine::Disposable _firstLoadWatch;
    engine::Disposable _pendingWatch;
    std::vector<engine::json::Value> _pendingRecords;
    bool _loadedOnce = false;
};
