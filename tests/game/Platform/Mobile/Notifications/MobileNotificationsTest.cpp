/*
 * Checks when phone notifications are due, what is handed to the device, and what is reported to
 * the server when one arrives or is opened. The clock is fixed at NOON and the local offset at
 * zero, so expected times are plain sums of hours and days. Scheduling goes from a list of due
 * times through sorting, spacing and the allowed hours to the device's schedule, and the tests
 * enter that path at different points. Deliveries and push messages are fed in from the other side
 * and read back as "notif" records.
 */
#include "game/Platform/Mobile/MobilePlatformFixture.h"

#include "Core/GameTime.h"
#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"
#include "Platform/Mobile/Notifications/NotificationsManager/MobileLocalNotificationsManagerAndroid.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;

constexpr std::int64_t HOUR = 3600;
// 2026-12-30 12:00:00 UTC; the local clock runs on UTC in these tests.
constexpr std::int64_t NOON = 1'798'632'000;
// NOON is exactly twelve hours into a UTC day, so this is the start of that day and hours can be
// counted from it.
constexpr std::int64_t MIDNIGHT = NOON - 12 * HOUR;

// A time on the test day or on a later one: At(9, 0, 1) is 09:00 the next morning, MIDNIGHT + 24 h
// + 9 h.
std::int64_t At(int hour, int minute = 0, int day = 0) { return MIDNIGHT + day * 24 * HOUR + hour * HOUR + minute * 60; }

class MobileNotificationsTest : public test::MobilePlatformFixture {
protected:
    // Fresh settings and notification data are made for each test, so a window or flag set by one
    // does not affect another.
    MobileNotificationsTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOON; });
        GameTime::SetDirty();
        // With an offset of zero the local hour equals the UTC hour, whatever the time zone of the
        // machine.
        LocalClock::SetOffsetSource([](std::int64_t) { return 0; });
        Game::Static->Settings = std::make_shared<Settings>();
        Game::User->Notifications = std::make_shared<UserNotifications>();
    }
    // The clock is static, so the fixed time is removed again; the base class removes the offset.
    ~MobileNotificationsTest() override { GameTime::Reset(); }

    // Sets the hours in which notifications may appear; 0 to 24 allows the whole day.
    static void Window(int start, int end)
    {
        Game::User->Notifications->MinTime = start;
        Game::User->Notifications->MaxTime = end;
    }

    // Runs the times through the real scheduling and returns only the resulting times, in the
    // order it gives them.
    static std::vector<std::int64_t> Spaced(const std::vector<std::int64_t>& times)
    {
        auto kind = std::make_shared<MobileNotificationDataBase>(99, std::nullopt);
        std::vector<MobileNotificationSchedule> schedules;
        for (std::int64_t time : times) {
            // The ids count up from 0 in input order, since the size is read before the new
            // element is added.
            schedules.emplace_back(static_cast<int>(schedules.size()), time, kind);
        }
        std::vector<std::int64_t> result;
        for (const auto& schedule : MobileNotifications::CreateConcreteSchedules(schedules)) {
            result.push_back(schedule.Timestamp);
        }
        return result;
    }
};

// Start and End are hours of the day, while Due and Expected are full timestamps.
struct SpacingCase {
    std::string Name;
    int Start;
    int End;
    std::vector<std::int64_t> Due;
    std::vector<std::int64_t> Expected;
};

TEST_F(MobileNotificationsTest, SchedulesAreSortedDelayedSpacedAndKeptInsideTheHours)
{
    // Two rules show here: nothing is due sooner than 600 seconds from now, and two notifications
    // are at least 600 seconds apart. Both can push a time out of the window: with two due at
    // 20:55, the second would come at 21:05, past 21, and so moves to 09:00 the next day.
    const std::vector<SpacingCase> cases{
        {"same second", 0, 24, {NOON + HOUR, NOON + HOUR}, {NOON + HOUR, NOON + HOUR + 600}},
        {"sorted first", 0, 24, {NOON + 2 * HOUR, NOON + HOUR}, {NOON + HOUR, NOON + 2 * HOUR}},
        {"due in 30 s", 0, 24, {NOON + 30}, {NOON + 600}},
        {"already due", 0, 24, {NOON - 100}, {NOON + 600}},
        {"spaced past the window's end", 9, 21, {At(20, 55), At(20, 55)}, {At(20, 55), At(9, 0, 1)}},
        {"empty window", 0, 0, {At(15, 30)}, {At(0, 0, 1)}},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window(c.Start, c.End);
        EXPECT_EQ(Spaced(c.Due), c.Expected);
    }
}

// Here a single time is clamped, with no spacing and no look at the current time.
struct WindowCase {
    std::string Name;
    int Start;
    int End;
    bool StartSeparate;
    std::int64_t Time;
    std::int64_t Expected;
};

TEST_F(MobileNotificationsTest, TheNightWindowMovesOnlyTimesOutsideIt)
{
    // The start hour is inside and the end hour outside, so 20:59 stays and 21:00 moves. A time
    // outside goes to the start hour, the next day if its own hour is later than that (23:40 with
    // 9 to 21), otherwise the same day (03:15). A window of 22 to 6 runs across midnight: 23:00
    // and 03:00 stay, 12:00 moves to 22:00. With StartSeparate, 23:40:07 lands 2007 seconds after
    // 09:00, which equals 40 * 50 + 7, so late times do not all pile up on the same second.
    const std::vector<WindowCase> cases{
        {"late evening to the next morning", 9, 21, false, At(23, 40), At(9, 0, 1)},
        {"apart by their minutes", 9, 21, true, At(23, 40) + 7, At(9, 33, 1) + 20 + 7},
        {"early morning to the same day", 9, 21, false, At(3, 15), At(9, 0)},
        {"inside", 9, 21, false, At(20, 59), At(20, 59)},
        {"the end hour is outside", 9, 21, false, At(21, 0), At(9, 0, 1)},
        {"across midnight, late", 22, 6, false, At(23, 0), At(23, 0)},
        {"across midnight, early", 22, 6, false, At(3, 0), At(3, 0)},
        {"across midnight, midday", 22, 6, false, At(12, 0), At(22, 0)},
        {"start equal to end", 8, 8, false, At(8, 30), At(8, 0)},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MobileNotifications::ClampNightTime(c.Time, c.Start, c.End, c.StartSeparate), c.Expected);
    }
}

TEST_F(MobileNotificationsTest, WithAWindowEveryRegisteredNotificationFallsInsideIt)
{
    Window(9, 21);
    Game::Static->Settings->NotifyStartSeparate = true;
    std::vector<std::int64_t> due;
    // 120 notifications ten minutes apart need 119 * 600 seconds, nearly 20 hours, which is more
    // than the twelve the window offers. The list must therefore spill over into later days.
    for (int i = 0; i < 120; ++i) {
        due.push_back(NOON + i * 97);
    }
    for (std::int64_t time : Spaced(due)) {
        // The hour of the day, whichever day the time falls on. All times lie after MIDNIGHT, so
        // the remainder is never negative.
        const std::int64_t hour = ((time - MIDNIGHT) % (24 * HOUR)) / HOUR;
        EXPECT_TRUE(hour >= 9 && hour < 21) << time;
    }
}

TEST_F(MobileNotificationsTest, TheIntentDataCarriesItsFourKeysInOrder)
{
    auto kind = std::make_shared<MobileNotificationDataBase>(1201, 12);
    const MobileNotificationSchedule schedule(1201, NOON + HOUR, kind);
    const Json data = Json::parse(MobileLocalNotificationsManagerAndroid::IntentData(schedule));

    // The keys are collected in the order in which they were written, which is not alphabetical;
    // comparing the objects below does not spell out that order. Ids must be strings as well,
    // "1201" and not 1201.
    std::vector<std::string> keys;
    for (const auto& [key, value] : data.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"lang_key", "type", "notif_id", "group_id"}));
    EXPECT_EQ(data, (Json{{"lang_key", "notification_default_title_1"}, {"type", "notification_default"},
                         {"notif_id", "1201"}, {"group_id", "12"}}));
}

TEST_F(MobileNotificationsTest, TheDeviceGetsEachFutureNotificationOnTheGeneralChannel)
{
    MobileLocalNotificationsManagerAndroid manager([](Json) {});
    auto kind = std::make_shared<MobileNotificationDataBase>(15, std::nullopt);
    manager.AddNotificationToDeviceSchedule(MobileNotificationSchedule(15, NOON + HOUR, kind));
    // Due exactly now, which does not count as the future.
    manager.AddNotificationToDeviceSchedule(MobileNotificationSchedule(16, NOON, kind));

    ASSERT_EQ(LocalNotificationCenterStandIn::Scheduled.size(), 1U) << "a time not in the future is not scheduled";
    const auto& sent = LocalNotificationCenterStandIn::Scheduled.at(15);
    EXPECT_EQ(sent.FireTime, NOON + HOUR);
    EXPECT_EQ(sent.ChannelId, "General");
    EXPECT_EQ(sent.SmallIcon, "general_small");
    EXPECT_EQ(sent.LargeIcon, "general");
    EXPECT_TRUE(sent.AutoCancel);
    // Two calls were made, yet the channel is registered once.
    ASSERT_EQ(LocalNotificationCenterStandIn::Channels.size(), 1U);
    EXPECT_EQ(LocalNotificationCenterStandIn::Channels[0].Name, "General");
    EXPECT_EQ(LocalNotificationCenterStandIn::Channels[0].Importance, 4);
}

TEST_F(MobileNotificationsTest, RegistrationReplacesTheDeviceSetWithTheReturnReminders)
{
    // The whole day is allowed, so the reminders keep their noon times.
    Window(0, 24);
    auto notifications = std::make_shared<MobileNotifications>();
    notifications->Init();
    notifications->RegisterNotifications();
    notifications->RegisterNotifications();

    EXPECT_EQ(LocalNotificationCenterStandIn::CancelAllCount, 3) << "on loading, then before each registration";
    std::vector<int> ids;
    for (const auto& [id, notification] : LocalNotificationCenterStandIn::Scheduled) {
        ids.push_back(id);
        // The id gives the number of days: 201 fires one day after NOON, 207 seven days after.
        // Each id appears once although registration ran twice.
        EXPECT_EQ(notification.FireTime, NOON + (id - 200) * 24 * HOUR);
    }
    EXPECT_EQ(ids, (std::vector<int>{201, 202, 203, 204, 205, 206, 207}));
}

TEST_F(MobileNotificationsTest, AnAppOpenedByANotificationSendsOneRecordAfterLoading)
{
    // Set before Init, so the notification that opened the app is found while the game is still
    // loading and its record has to wait.
    Game::IsLoaded.SetValue(false);
    LocalNotificationCenterStandIn::LastOpened = LocalNotificationCenterStandIn::Notification{
        11, "General", "Fields", "Done", "general_small", "general", NOON, true,
        R"({"lang_key":"notification_fields_complete_title_1","type":"notification_fields_complete","notif_id":"11","group_id":"11"})"};
    auto notifications = std::make_shared<MobileNotifications>();
    notifications->Init();
    EXPECT_TRUE(Logs("notif").empty());

    Game::IsLoaded.SetValue(true);
    // Going back to loading and finishing again must not send the record a second time.
    Game::IsLoaded.SetValue(false);
    Game::IsLoaded.SetValue(true);

    const auto records = Logs("notif");
    ASSERT_EQ(records.size(), 1U);
    // The fields of the notification's own data are placed beside those taken from the
    // notification, so the id appears both as the number 11 in "notif_type" and as the text "11"
    // in "notif_id".
    EXPECT_EQ(records[0], (Json{{"notif_type", 11}, {"channel_id", "General"}, {"opened", true},
                              {"lang_key", "notification_fields_complete_title_1"},
                              {"type", "notification_fields_complete"}, {"notif_id", "11"}, {"group_id", "11"}}));
}

TEST_F(MobileNotificationsTest, ANotificationWhoseDataIsNoObjectIsNotReported)
{
    auto notifications = std::make_shared<MobileNotifications>();
    notifications->Init();
    // "[1,2]" is valid JSON but no object, so it has no fields to add to a record; it gives one
    // error in the log and no record.
    LocalNotificationCenterStandIn::Deliver({15, "General", "t", "b", "", "", NOON, true, "[1,2]"}, true);
    LocalNotificationCenterStandIn::Deliver({16, "General", "t", "b", "", "", NOON, true, R"({"type":"x"})"}, false);

    const auto records = Logs("notif");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].value("notif_type", 0), 16);
    // The default is the opposite of what is expected, so a missing key fails the check too.
    EXPECT_EQ(records[0].value("opened", true), false) << "the app was opened by another notification";
    EXPECT_EQ(Log.Texts(engine::LogLevel::Error).size(), 1U);
}

TEST_F(MobileNotificationsTest, PushMessagesAndTokensReachTheServer)
{
    auto notifications = std::make_shared<MobileNotifications>();
    notifications->Init();
    PushMessagingStandIn::TokenReceived.Invoke("token-2");
    // An empty token must not replace the one stored just before.
    PushMessagingStandIn::TokenReceived.Invoke("");
    PushMessagingStandIn::Message message;
    message.Notification = PushMessagingStandIn::NotificationPart{"Hello", "Come back", "General"};
    message.NotificationOpened = true;
    message.From = "server";
    // Extra data is merged into the record at its top level, so "promo" stands beside "title" and
    // "from".
    message.Data = {{"promo", "7"}};
    PushMessagingStandIn::MessageReceived.Invoke(message);

    EXPECT_EQ(Game::User->RegisterData->FirebaseCloudMessagingToken(), "token-2");
    for (const std::string& line : Log.Texts(engine::LogLevel::Info)) {
        EXPECT_EQ(line.find("token-2"), std::string::npos) << "the token is not logged";
    }
    EXPECT_EQ(Logs("notif"), (std::vector<Json>{Json{{"title", "Hello"}, {"body", "Come back"}, {"channel_id", "General"},
                                 {"opened", true}, {"from", "server"}, {"promo", "7"}}}));
}

TEST_F(MobileNotificationsTest, WithFirebaseSwitchedOffNoPushSetUpRuns)
{
    Game::User->FirebaseEnabled = false;
    auto notifications = std::make_shared<MobileNotifications>();
    notifications->Init();
    // Asked for directly as well, because Init and the resend both have to respect the switch.
    notifications->ResendFirebaseToken();
    EXPECT_EQ(PushMessagingStandIn::PermissionRequests, 0);
    EXPECT_EQ(PushMessagingStandIn::TokenRequests, 0);
    EXPECT_EQ(Game::User->RegisterData->FirebaseCloudMessagingToken(), "");
}

} // namespace
