/*
 * Checks when each mobile notification kind would fire, from the list of kinds through to the
 * built schedules. The fixture loads a small entity table and gives the player an empty set of
 * preferences; a test then starts production, an airship offer or a race and compares the
 * resulting times with the fixed NOW. Scheduled goes through the whole build, so a kind that is
 * switched off or has nothing to announce is simply absent from it, while Kind builds one kind's
 * data on its own. Both read the player's state from the global Game::User, so a test must set
 * that state up before calling them.
 */
#include "game/User/Map/ProductionFixture.h"

#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataAirshipReady.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingEnd.h"
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingEndDayLeft.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "Core/GameTime.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Notifications/UserNotification.h"
#include "User/Notifications/UserNotifications.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FIELD = 300;
constexpr int HEN_ACADEMY = 213;
constexpr std::int64_t DAY = 86400;

// The player's race, ending `left` seconds from now.
class CommunityRacing : public UserGlobalRacing {
public:
    explicit CommunityRacing(std::int64_t left) : _community(std::make_shared<RacingCommunity>("1"))
    {
        _community->EndTime = GameTime::Now() + left;
    }
    std::shared_ptr<RacingCommunity> MyRacingCommunity() const override { return _community; }

private:
    std::shared_ptr<RacingCommunity> _community;
};

class NotificationKindsTest : public test::ProductionFixture {
protected:
    NotificationKindsTest()
    {
        // Each entity needs a level "1" with at least one slot, because Running puts its contract
        // into slot 0.
        Load({{"entity.json", R"({
            "field": {"300": {"id": 300, "#id": "Field", "type": "field", "lvls": {"1": {"slots": 1}}}},
            "production": {
                "200": {"id": 200, "#id": "bakery", "lvls": {"1": {"slots": 2}}},
                "212": {"id": 212, "#id": "ChickenCorral", "lvls": {"1": {"slots": 1}}},
                "213": {"id": 213, "#id": "ChickenCorralAcademy", "lvls": {"1": {"slots": 1}}}}})"}});
        // An empty set differs from a null one: with no records a group counts as on, whereas the
        // pens announce nothing when the pointer is null.
        Game::User->Notifications = std::make_shared<UserNotifications>();
    }

    // An object of the entity whose one slot ends in `left` seconds.
    void Running(int id, int entityId, std::int64_t left)
    {
        // The assertions below leave only this helper when they fail, not the calling test, which
        // is also why it returns void.
        auto object = Building(id, entityId, R"({"c":1})");
        ASSERT_NE(object, nullptr);
        ASSERT_FALSE(object->Slots.empty());
        object->Slots[0]->Update(MakeContract(id, 1000), NOW + left);
    }

    // Each kind that would be scheduled, by id, with its time.
    static std::map<int, std::int64_t> Scheduled()
    {
        std::map<int, std::int64_t> times;
        for (const auto& schedule : MobileNotifications::BuildSchedules(MobileNotifications::allNotifications())) {
            // A repeated id would overwrite the earlier time; the ids in the list are all
            // different, so no schedule is lost here.
            times[schedule.NotificationId] = schedule.Timestamp;
        }
        return times;
    }

    static std::shared_ptr<MobileNotificationDataBase> Kind(int id)
    {
        for (const auto& kind : MobileNotifications::allNotifications()) {
            if (kind.Id == id) {
                // Builds a fresh data object on each call, whether or not the kind would be
                // scheduled. An id outside the list gives null.
                return kind.DataConstructor(id);
            }
        }
        return nullptr;
    }

    static void SwitchOff(int groupId)
    {
        auto record = std::make_shared<UserNotification>();
        // The record is matched by group, not by kind: 12 covers 1201 to 1208. Kinds that form a
        // group of their own, such as 203, are switched off by their own id.
        record->id = groupId;
        record->enabled = false;
        Game::User->Notifications->Notifications.push_back(record);
    }
};

TEST_F(NotificationKindsTest, TheListHoldsTheTwentyNineKindsInOrderWithTheirGroups)
{
    std::vector<int> ids;
    std::map<int, int> groups;
    for (const auto& kind : MobileNotifications::allNotifications()) {
        ids.push_back(kind.Id);
        // The group is known to the data object rather than to the list entry, so one has to be
        // built for each kind.
        groups[kind.Id] = kind.DataConstructor(kind.Id)->GroupId();
        EXPECT_EQ(kind.RepeatCount, 0);
        EXPECT_EQ(kind.RepeatInterval, 86400);
    }
    // The comparison covers order as well as content, so a new kind must be added here at its
    // exact place.
    EXPECT_EQ(ids, (std::vector<int>{11, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1301, 1302, 15, 16, 17, 18, 22,
                       31, 3201, 3202, 5104, 5105, 52, 201, 202, 203, 204, 205, 206, 207}));
    for (int id : {1201, 1208}) {
        EXPECT_EQ(groups[id], 12);
    }
    EXPECT_EQ(groups[1302], 13);
    EXPECT_EQ(groups[3201], 32);
    EXPECT_EQ(groups[5105], 51);
    EXPECT_EQ(groups[15], 15);
    EXPECT_EQ(Kind(1203)->Key(), "notification_cote_complete_PigCorral_title_1");
}

TEST_F(NotificationKindsTest, FieldsAndPensAnnounceTheirLongestTimeLeft)
{
    EXPECT_EQ(Scheduled().count(11), 0U) << "no fields";

    Running(1, FIELD, 100);
    Running(2, HEN_PEN, 300);
    Running(3, HEN_ACADEMY, 900);
    const auto times = Scheduled();

    // Using at() makes a missing kind fail the test, where operator[] on a map would insert a
    // zero.
    EXPECT_EQ(times.at(11), NOW + 100);
    // Pen and academy end after 300 and 900 seconds; the later end wins, so the player is called
    // once all of them are done.
    EXPECT_EQ(times.at(1201), NOW + 900) << "the pen and its academy are one kind";
    EXPECT_EQ(times.count(1202), 0U);
}

TEST_F(NotificationKindsTest, PensNeedThePlayersPreferencesWhileOtherKindsTakeNoneAsOn)
{
    Running(1, FIELD, 100);
    Running(2, HEN_PEN, 300);
    // Drops the whole preferences object, not just its records, after production has been started.
    Game::User->Notifications.reset();
    const auto times = Scheduled();

    EXPECT_EQ(times.count(1201), 0U);
    EXPECT_EQ(times.at(11), NOW + 100);
}

TEST_F(NotificationKindsTest, ASwitchedOffGroupRemovesAllItsKinds)
{
    Running(2, HEN_PEN, 300);
    SwitchOff(12);
    SwitchOff(51);

    EXPECT_EQ(Scheduled().count(1201), 0U);
    // Asks the kinds directly, since most of them have nothing running and would be missing from
    // the schedules even when switched on.
    for (int id : {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 5104, 5105}) {
        EXPECT_FALSE(Kind(id)->IsTurnedOn()) << id;
    }
    EXPECT_TRUE(Kind(52)->IsTurnedOn());
    EXPECT_TRUE(Kind(1301)->IsTurnedOn()) << "no record for its group";
}

TEST_F(NotificationKindsTest, TheAirshipAnnouncesHalfADayBeforeItsEnd)
{
    Game::User->Airship = std::make_shared<UserAirship>(*Game::User);
    Game::User->Airship->Offer = std::make_shared<UserAirshipOffer>(*Game::User);
    // 43200 seconds are twelve hours, so the announcement would fall exactly on NOW. That is no
    // longer ahead, and the time is 0, meaning nothing to announce; one second more gives NOW + 1.
    Game::User->Airship->Offer->EndTime = NOW + 43200;
    EXPECT_EQ(MobileNotificationDataAirshipReady(22, std::nullopt).Time(), 0);

    Game::User->Airship->Offer->EndTime = NOW + 43201;
    EXPECT_EQ(MobileNotificationDataAirshipReady(22, std::nullopt).Time(), NOW + 1);
}

TEST_F(NotificationKindsTest, ARaceWithExactlyOneDayLeftAnnouncesOnlyItsEnd)
{
    Game::User->GlobalRacing = std::make_shared<CommunityRacing>(DAY);
    // End minus one day is NOW itself, which counts as past, so the day-left kind gives 0 while
    // the end kind still gives NOW + 86400. With five seconds more the first becomes NOW + 5.
    EXPECT_EQ(MobileNotificationDataRacingEndDayLeft(3201, 32).Time(), 0);
    EXPECT_EQ(MobileNotificationDataRacingEnd(3202, 32).Time(), NOW + DAY);

    Game::User->GlobalRacing = std::make_shared<CommunityRacing>(DAY + 5);
    EXPECT_EQ(MobileNotificationDataRacingEndDayLeft(3201, 32).Time(), NOW + 5);
}

TEST_F(NotificationKindsTest, TheSevenReturnRemindersComeDailyWithTheirDaysTexts)
{
    const auto times = Scheduled();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // The reminders need no running object. Day 3, for example, is kind 203 at NOW + 259200.
        EXPECT_EQ(times.at(200 + day), NOW + day * DAY);
        const auto kind = Kind(200 + day);
        EXPECT_EQ(kind->Key(), "notification_return_title_" + std::to_string(day));
        EXPECT_EQ(kind->Text(), "notification_return_desc_" + std::to_string(day));
    }
    // Earlier schedules were copied into times, so switching off needs a new build to show.
    SwitchOff(203);
    EXPECT_EQ(Scheduled().count(203), 0U);
}

} // namespace
