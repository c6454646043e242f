/*
 * Plans the device's local notifications and handles push messages and their token. Leaving focus,
 * quitting and the timer lead to RegisterNotifications, which cancels the old plan, builds
 * schedules from the list of kinds, spaces them into the allowed hours and hands them to the
 * manager. Gaining focus cancels the plan and restarts the timer. Push set-up waits for the
 * Firebase gate, and message records wait for the game to load. Init must run on an object owned
 * by a shared_ptr, and StopListening ends all of it.
 */
#include "Platform/Mobile/Notifications/MobileNotifications.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/GameFirebase.h"
#include "Platform/Mobile/Notifications/LocalClock.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataAirshipReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBuildingReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataCote.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataDeliveryReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataEnergyReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataFields.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataFishSlots.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataOrderReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataPlaneGeneratorReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataProductionSlotsReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingEnd.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingEndDayLeft.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataTrainReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataZooReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationReturn.h"
#include "Platform/Mobile/Notifications/NotificationsManager/MobileLocalNotificationsManagerAndroid.h"
#include "Static/Settings.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserData.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace {

constexpr std::int64_t DEFAULT_TIMER_SEC = 300;
// Stands in for both the spacing and the minimum delay when there are no settings.
constexpr std::int64_t DEFAULT_TIME_BETWEEN = 600;
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 24 * HOUR;

template <typename Kind>
MobileNotification KindOf(int id, std::optional<int> parentId = std::nullopt)
{
    // The id is passed in at build time, while the optional parent id is captured by value, so the
    // list entry depends on no outside object. The repeat fields keep their defaults: no repeats.
    return {id, [parentId](int kindId) { return std::make_shared<Kind>(kindId, parentId); }};
}

MobileNotification Cote(int id, const char* pen)
{
    // Holds owned strings, which the lambda copies. For "CowCorral" the pair is "CowCorral" and
    // "CowCorralAcademy".
    const std::array<std::string, 2> cotesId{pen, std::string(pen) + "Academy"};
    return {id, [cotesId](int kindId) { return std::make_shared<MobileNotificationDataCote>(kindId, 12, cotesId); }};
}

// The list order matters: schedules due at the same second keep it through the stable sort later
// on.
std::vector<MobileNotification> BuildKinds()
{
    std::vector<MobileNotification> kinds{KindOf<MobileNotificationDataFields>(11)};
    int id = 1201;
    // The ids run from 1201 for the first pen to 1208 for the eighth, so a pen inserted in the
    // middle would change the ids of those after it.
    for (const char* pen : {"ChickenCorral", "CowCorral", "PigCorral", "SheepCorral", "GoatCorral", "DuckCorral",
             "PeacockCorral", "MaralCorral"}) {
        kinds.push_back(Cote(id++, pen));
    }
    kinds.push_back(KindOf<MobileNotificationDataBuildingReady>(1301, 13));
    kinds.push_back(KindOf<MobileNotificationDataProductionSlotsReady>(1302, 13));
    kinds.push_back(KindOf<MobileNotificationDataOrderReady>(15));
    kinds.push_back(KindOf<MobileNotificationDataDeliveryReady>(16));
    kinds.push_back(KindOf<MobileNotificationDataTrainReady>(17));
    kinds.push_back(KindOf<MobileNotificationDataFishSlots>(18));
    kinds.push_back(KindOf<MobileNotificationDataAirshipReady>(22));
    kinds.push_back(KindOf<MobileNotificationDataRacingReady>(31));
    kinds.push_back(KindOf<MobileNotificationDataRacingEndDayLeft>(3201, 32));
    kinds.push_back(KindOf<MobileNotificationDataRacingEnd>(3202, 32));
    kinds.push_back(KindOf<MobileNotificationDataEnergyReady>(5104, 51));
    kinds.push_back(KindOf<MobileNotificationDataPlaneGeneratorReady>(5105, 51));
    kinds.push_back(KindOf<MobileNotificationDataZooReady>(52));
    // Gives ids 201 to 207, one for each day.
    for (int day = 1; day <= 7; ++day) {
        kinds.push_back(KindOf<MobileNotificationReturn>(200 + day));
    }
    return kinds;
}

bool HasNotify(const MobileLocalNotificationsManager* manager) { return manager != nullptr && SocialNetwork::HaveNotify; }

bool GameLoaded() { return Game::IsLoaded.Value(); }

std::int64_t TimerSeconds()
{
    const Settings* settings = Game::Settings();
    // A zero or negative setting falls back to 300 seconds, so the timer never gets a period of
    // zero.
    return settings != nullptr && settings->NOTIFY_TIMER_SEC > 0 ? settings->NOTIFY_TIMER_SEC : DEFAULT_TIMER_SEC;
}

ServerLogs::Params ToParams(const engine::json::Value& record)
{
    ServerLogs::Params params;
    for (const auto& [key, value] : record.items()) {
        params[key] = value;
    }
    return params;
}

std::string NotificationTagged(std::string_view text) { return MobileNotifications::TAG + std::string(text); }

} // namespace

const std::vector<MobileNotification>& MobileNotifications::allNotifications()
{
    // Built on first use and kept for the process. Only the recipes are kept; the player's state
    // is read when DataConstructor runs.
    static const std::vector<MobileNotification> kinds = BuildKinds();
    return kinds;
}

MobileNotifications::MobileNotifications() = default;

// Unlike Free, this leaves the notifications already planned on the device in place.
MobileNotifications::~MobileNotifications() { StopListening(); }

void MobileNotifications::Init()
{
    if (::GameReloader* reloader = Game::GameReloader()) {
        _subscriptions.Add(reloader->ApplicationFocus.Subscribe([this] { OnFocus(); }));
        _subscriptions.Add(reloader->ApplicationUnFocus.Subscribe([this] { OnUnFocus(); }));
    }
    _subscriptions.Add(Game::ApplicationQuit.Subscribe([this] { RegisterNotifications(); }));
    // The callback holds a plain pointer to this object, so the manager must not outlive it;
    // StopListening destroys it first.
    _manager = std::make_unique<MobileLocalNotificationsManagerAndroid>(
        [this](engine::json::Value record) { SendWhenLoaded(std::move(record)); });
    // The gate may answer after this object is gone, so the callback holds a weak pointer. If no
    // shared_ptr owns the object, the lock fails and push is never set up.
    std::weak_ptr<MobileNotifications> weak = weak_from_this();
    GameFirebase::Instance().Init().Done(
        [weak] {
            if (auto self = weak.lock()) {
                self->SetUpPush();
            }
        },
        [](const std::exception_ptr&) {});
    _firstLoadWatch = Game::IsLoaded.Subscribe([this](bool loaded) {
        // IsLoaded can become true again after a reload; the flag keeps the first-load work to one
        // run.
        if (loaded && !_loadedOnce) {
            _loadedOnce = true;
            OnFirstLoad();
        }
    });
}

void MobileNotifications::OnFirstLoad()
{
    // Focus gained before loading was ignored by OnFocus, so the first load makes up for it here.
    OnFocus();
    if (_manager != nullptr) {
        _manager->CheckOpenedByNotification();
    }
}

void MobileNotifications::Free()
{
    // Must come before StopListening, which destroys the manager needed to cancel the plan.
    if (_manager != nullptr) {
        ClearNotifications();
    }
    StopListening();
}

// Once the manager is gone HasNotify is false, so later calls to clear, register or restart the
// timer do nothing. The null test lets the destructor come here again after Free.
void MobileNotifications::StopListening()
{
    _timer.Dispose();
    if (_manager != nullptr) {
        _manager->Free();
        _manager.reset();
    }
    _subscriptions.Clear();
    _firstLoadWatch.Dispose();
    _pendingWatch.Dispose();
}

void MobileNotifications::ResetNotifications() { OnFocus(); }

void MobileNotifications::OnFocus()
{
    if (Game::Instance() == nullptr || !GameLoaded()) {
        return;
    }
    // With the player back in the game, the planned notifications are withdrawn; the timer then
    // plans anew.
    ClearNotifications();
    ResetTimer();
}

void MobileNotifications::OnUnFocus()
{
    if (!GameLoaded()) {
        return;
    }
    // The plan is made on the way out, from the state the player leaves behind, and the timer has
    // nothing to add until focus returns.
    RegisterNotifications();
    _timer.Dispose();
}

void MobileNotifications::ClearNotifications()
{
    if (!HasNotify(_manager.get())) {
        return;
    }
    // Cancels by the full list of kinds and not by a memory of what was planned, so the plan of an
    // earlier run needs no bookkeeping.
    _manager->CancelNotifications(allNotifications());
    Log("Notifications Cleared");
}

void MobileNotifications::ResetTimer()
{
    if (!HasNotify(_manager.get())) {
        return;
    }
    // The old subscription goes first, so repeated focus events leave one timer and not several.
    _timer.Dispose();
    _timer = GameTime::Subscribe(
        [this] {
            if (GameLoaded()) {
                RegisterNotifications();
            }
        },
        TimerSeconds() * 1000);
}

void MobileNotifications::RegisterNotifications()
{
    if (!HasNotify(_manager.get())) {
        return;
    }
    // The new plan replaces the old one; without this, a kind that no longer applies would stay
    // scheduled.
    ClearNotifications();
    const Settings* settings = Game::Settings();
    const bool logEach = settings != nullptr && settings->LOG_NOTIF;
    for (const auto& schedule : CreateConcreteSchedules(BuildSchedules(allNotifications()))) {
        _manager->AddNotificationToDeviceSchedule(schedule);
        if (logEach) {
            Log("Notification registered: id " + std::to_string(schedule.NotificationId) + " " + schedule.Type() + " " +
                LocalClock::Format(schedule.Timestamp));
        }
    }
}

std::vector<MobileNotificationSchedule> MobileNotifications::BuildSchedules(const std::vector<MobileNotification>& kinds)
{
    std::vector<MobileNotificationSchedule> schedules;
    for (const auto& kind : kinds) {
        // Each planning builds the kind again, so its time and texts follow the current state. A
        // null object, a time of 0 or a kind turned off yields no schedule.
        const std::shared_ptr<MobileNotificationDataBase> data = kind.DataConstructor(kind.Id);
        if (data == nullptr || data->Time() == 0 || !data->IsTurnedOn()) {
            continue;
        }
        // The bound is inclusive: RepeatCount 0 gives one schedule, and 2 gives three, at T, T +
        // 86400 and T + 172800 with the default interval. Copies take the ids following the kind's
        // own, so those must be free: repeating 201 would run into 202.
        for (int copy = 0; copy <= kind.RepeatCount; ++copy) {
            schedules.emplace_back(kind.Id + copy, data->Time() + static_cast<std::int64_t>(copy) * kind.RepeatInterval, data);
        }
    }
    return schedules;
}

std::vector<MobileNotificationSchedule> MobileNotifications::CreateConcreteSchedules(std::vector<MobileNotificationSchedule> schedules)
{
    // The spacing pass below pushes each schedule behind the one before it, so it needs them in
    // time order.
    std::stable_sort(schedules.begin(), schedules.end(),
        [](const MobileNotificationSchedule& a, const MobileNotificationSchedule& b) { return a.Timestamp < b.Timestamp; });
    const Settings* settings = Game::Settings();
    // A zero from the settings is taken as it stands, unlike the timer's period, and means no
    // enforced gap.
    const std::int64_t spacing = settings != nullptr ? settings->TIME_BETWEEN_NOTIF : DEFAULT_TIME_BETWEEN;
    const std::int64_t minDelay = settings != nullptr ? settings->NotifyMinSeconds : DEFAULT_TIME_BETWEEN;
    const bool startSeparate = settings != nullptr && settings->NotifyStartSeparate;
    const UserNotifications* hours = Game::User != nullptr ? Game::User->Notifications.get() : nullptr;
    const int minTime = hours != nullptr ? hours->MinTime : 0;
    const int maxTime = hours != nullptr ? hours->MaxTime : 0;
    const std::int64_t earliest = GameTime::Now() + minDelay;
    std::int64_t previousMax = 0;
    // Each time is raised to the earliest allowed moment, moved into the allowed hours, then kept
    // a gap behind the previous one. With hours 9 to 22, now 10:00 and both delays 600, schedules
    // due at 10:05 and 10:12 become 10:10 and 10:20.
    for (auto& schedule : schedules) {
        schedule.Timestamp = ClampNightTime(std::max(schedule.Timestamp, earliest), minTime, maxTime, startSeparate);
        schedule.Timestamp = std::max(schedule.Timestamp, previousMax + spacing);
        // The gap may push a time out of the allowed hours, so it is checked again. After one at
        // 21:55, the next lands on 22:05 and moves to 9:00 the next day when startSeparate is off;
        // one following that gets 9:10.
        schedule.Timestamp = ClampNightTime(schedule.Timestamp, minTime, maxTime, startSeparate);
        previousMax = std::max(previousMax, schedule.Timestamp);
    }
    return schedules;
}

// Returns a time inside the local hours unchanged and moves one outside them to the next opening
// hour. The hours include minTime and exclude maxTime.
std::int64_t MobileNotifications::ClampNightTime(std::int64_t timestamp, int minTime, int maxTime, bool startSeparate)
{
    const std::int64_t local = LocalClock::ToLocal(timestamp);
    // The second modulo keeps the result in 0 to 86399 for a negative local time too: -1 gives
    // 86399.
    const std::int64_t secondOfDay = ((local % DAY) + DAY) % DAY;
    const int hour = static_cast<int>(secondOfDay / HOUR);
    // A maxTime below minTime means a span over midnight: with 22 to 6, hours 23 and 5 are inside
    // and 6 is outside.
    const bool inside = maxTime < minTime ? (hour >= minTime || hour < maxTime) : (minTime <= hour && hour < maxTime);
    if (inside) {
        return timestamp;
    }
    // Whole hours until minTime next comes round. For minTime 9, hour 7 gives 2, and hour 23 gives
    // 9 - 23 + 24 = 10.
    const int shift = minTime >= hour ? minTime - hour : minTime - hour + 24;
    std::int64_t moved = timestamp + shift * HOUR;
    const std::int64_t pastHour = secondOfDay % HOUR;
    if (startSeparate) {
        // Takes off ten seconds per full minute past the hour, so moved notifications stay spread
        // out. With minTime 9, 23:40:30 first becomes 9:40:30, then loses 40 * 10 = 400 seconds
        // and ends at 9:33:50.
        moved -= (pastHour / 60) * 10;
    } else {
        // Drops everything past the hour, so the same 23:40:30 lands on 9:00:00 exactly.
        moved -= pastHour;
    }
    return moved;
}

void MobileNotifications::SendWhenLoaded(engine::json::Value record)
{
    if (GameLoaded()) {
        ServerLogs::SendLog("notif", ToParams(record));
        return;
    }
    _pendingRecords.push_back(std::move(record));
    // Only the first waiting record starts a watch, as one watch flushes them all. A watch left
    // from an earlier flush is dropped first.
    if (_pendingRecords.size() == 1) {
        _pendingWatch.Dispose();
        _pendingWatch = Game::IsLoaded.SubscribeSkipFirst([this](bool loaded) {
            if (loaded) {
                FlushPendingRecords();
            }
        });
    }
}

void MobileNotifications::FlushPendingRecords()
{
    // The records are moved to a local list, so one queued while these are being sent cannot
    // disturb the loop.
    std::vector<engine::json::Value> records = std::move(_pendingRecords);
    _pendingRecords.clear();
    for (const auto& record : records) {
        ServerLogs::SendLog("notif", ToParams(record));
    }
}

void MobileNotifications::SetUpPush()
{
    // The handlers are attached before permission and token are requested, so that a token or
    // message arriving during those calls is not missed.
    _subscriptions.Add(PushMessagingStandIn::MessageReceived.Subscribe(
        [this](const PushMessagingStandIn::Message& message) { OnMessageReceived(message); }));
    _subscriptions.Add(PushMessagingStandIn::TokenReceived.Subscribe([this](const std::string& token) { OnTokenReceived(token); }));
    GameLogger::info(NotificationTagged("Firebase Messaging Initialized"));
    // The outcome is only logged; the token is requested even when permission was canceled or
    // failed.
    LogPermission(PushMessagingStandIn::RequestPermission());
    RequestToken();
}

void MobileNotifications::LogPermission(PushMessagingStandIn::Outcome outcome) const
{
    switch (outcome) {
    case PushMessagingStandIn::Outcome::Canceled: GameLogger::info(NotificationTagged("RequestPermissionAsync canceled.")); return;
    case PushMessagingStandIn::Outcome::Faulted: {
        std::string text = NotificationTagged("RequestPermissionAsync encounted an error.");
        for (const auto& error : PushMessagingStandIn::PermissionErrors) {
            text += "\n";
            // The code is optional, so an error without one shows its text alone on its line.
            if (error.Code) {
                text += "Error." + std::to_string(*error.Code) + ": ";
            }
            text += error.Text;
        }
        GameLogger::info(text);
        return;
    }
    case PushMessagingStandIn::Outcome::Completed: GameLogger::info(NotificationTagged("RequestPermissionAsync completed")); return;
    }
}

void MobileNotifications::RequestToken()
{
    // The token may arrive after this object is gone; the weak pointer turns that answer into a
    // no-op.
    std::weak_ptr<MobileNotifications> weak = weak_from_this();
    PushMessagingStandIn::GetToken().Done(
        [weak](const std::string& token) {
            if (auto self = weak.lock()) {
                self->SetFirebaseToken(token);
            }
        },
        [](const std::exception_ptr&) {});
}

// Repeats only the token request. Going through SetUpPush again would add second handlers, and
// each message would then be recorded twice.
void MobileNotifications::ResendFirebaseToken()
{
    std::weak_ptr<MobileNotifications> weak = weak_from_this();
    GameFirebase::Instance().Init().Done(
        [weak] {
            if (auto self = weak.lock()) {
                GameLogger::info(NotificationTagged("Firebase Messaging Initialized Only Token"));
                self->RequestToken();
            }
        },
        [](const std::exception_ptr&) {});
}

void MobileNotifications::SetFirebaseToken(const std::string& token)
{
    // The log line notes the arrival but leaves out the token itself.
    GameLogger::info(NotificationTagged("Received Registration Token: "));
    // A token that comes before the player's registration data exists is not kept;
    // ResendFirebaseToken can fetch it again later.
    if (!token.empty() && Game::User != nullptr && Game::User->RegisterData != nullptr) {
        Game::User->RegisterData->SetFirebaseCloudMessagingToken(token);
    }
}

void MobileNotifications::OnTokenReceived(const std::string& token) { SetFirebaseToken(token); }

void MobileNotifications::OnMessageReceived(const PushMessagingStandIn::Message& message)
{
    GameLogger::info(NotificationTagged("Received a new message"));
    // The record starts as an empty object, and optional parts add their key only when present;
    // "opened" is set for every message.
    engine::json::Value record = engine::json::Value::object();
    if (message.Notification) {
        GameLogger::info("title: " + message.Notification->Title);
        GameLogger::info("body: " + message.Notification->Body);
        record["title"] = message.Notification->Title;
        record["body"] = message.Notification->Body;
        if (message.Notification->AndroidChannelId) {
            GameLogger::info(NotificationTagged("android channel_id: " + *message.Notification->AndroidChannelId));
            record["channel_id"] = *message.Notification->AndroidChannelId;
        }
    }
    GameLogger::info(NotificationTagged(std::string("opened: ") + (message.NotificationOpened ? "True" : "False")));
    record["opened"] = message.NotificationOpened;
    if (!message.From.empty()) {
        GameLogger::info(NotificationTagged("from: " + message.From));
        record["from"] = message.From;
    }
    if (message.Link) {
        GameLogger::info(NotificationTagged("link: " + *message.Link));
        record["link"] = *message.Link;
    }
    std::string data = NotificationTagged("data:");
    for (const auto& [key, value] : message.Data) {
        data += "\n  " + key + ": " + value;
        // The message's own data is written last, so a data key such as "title" replaces the value
        // set above.
        record[key] = value;
    }
    GameLogger::info(data);
    // A message can arrive while the game is still loading, so the record may wait in the queue
    // before it is sent.
    SendWhenLoaded(std::move(record));
}

void MobileNotifications::Log(std::string_view text) const { GameLogger::debug(NotificationTagged(text)); }
