// The notification settings of a player record: kinds and groups rebuilt in the
// section's order when a section is sent and kept when it is not, the switch on
// only for "en" 1, the hours set one by one, and the lookups of the window.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserRecordSections.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Applies small player records through UserRecordSections and checks what the notification
// settings hold afterwards. A record may carry kinds under "notif", groups under "notif_grp", both
// keyed by id, and the hours under "notif_tm". The constructor gives each test a new settings
// object, but successive Apply calls within a test work on that same object, so the tests about
// kept and replaced values depend on the order of their calls.
class UserNotificationsTest : public test::PlayerFixture {
protected:
    UserNotificationsTest() { Game::User->Notifications = std::make_shared<UserNotifications>(); }

    static UserNotifications& Notifications() { return *Game::User->Notifications; }

    static void Apply(const std::string& text)
    {
        // A record that does not parse fails here and ends only this helper; the calling test goes
        // on with the settings as they were.
        const auto record = engine::json::FromText<ServerUser>(text);
        ASSERT_TRUE(record.has_value()) << text;
        UserRecordSections::Apply(*Game::User, *record);
    }

    // Keeps the order of the list, so comparing the result checks the sequence as well as the
    // members.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<UserNotification>>& kinds)
    {
        std::vector<int> ids;
        for (const auto& kind : kinds) {
            ids.push_back(kind->id);
        }
        return ids;
    }
};

TEST_F(UserNotificationsTest, OnlyAnEnOfOneSwitchesAKindOn)
{
    struct Case {
        const char* Record;
        bool Enabled;
    };
    // The values 2 and -1 rule out a test for non-zero or positive: the switch compares with
    // exactly 1.
    const Case cases[] = {
        {R"({"en": 1})", true},
        {R"({})", false},
        {R"({"en": 0})", false},
        {R"({"en": 2})", false},
        {R"({"en": -1})", false},
    };
    for (const Case& c : cases) {
        Apply(std::string(R"({"notif": {"12": )") + c.Record + "}}");

        // Each case sends the section again, so the size stays 1; a list that was appended to
        // would hold two kinds in the second case. The check also guards the index below.
        ASSERT_EQ(Notifications().Notifications.size(), 1u) << c.Record;
        EXPECT_EQ(Notifications().Notifications[0]->enabled, c.Enabled) << c.Record;
    }
}

TEST_F(UserNotificationsTest, AKindTakesItsMembersAndZeroForThoseNotSent)
{
    // Two keys differ from their fields: "lvl" fills reqLevel and "grp" fills group. Kind 8 sends
    // only its switch, so its other members show the defaults.
    Apply(R"({"notif": {"7": {"lvl": 5, "av": 1, "en": 1, "order": 3, "grp": 2}, "8": {"en": 1}}})");

    const UserNotification& full = *Notifications().Notifications[0];
    EXPECT_EQ(full.id, 7);
    EXPECT_EQ(full.reqLevel, 5);
    EXPECT_EQ(full.av, 1);
    EXPECT_EQ(full.order, 3);
    EXPECT_EQ(full.group, 2);
    const UserNotification& bare = *Notifications().Notifications[1];
    EXPECT_EQ(bare.id, 8);
    EXPECT_EQ(bare.reqLevel, 0);
    EXPECT_EQ(bare.av, 0);
    EXPECT_EQ(bare.order, 0);
    EXPECT_EQ(bare.group, 0);
}

TEST_F(UserNotificationsTest, ASentSectionRebuildsItsListAndAnAbsentOneKeepsIt)
{
    // The ids are sent out of numeric order, so a list sorted by id would fail the check for 3, 1,
    // 2.
    Apply(R"({"notif": {"3": {"en": 1}, "1": {}, "2": {}}, "notif_grp": {"20": {"order": 2}, "10": {"av": 1}}})");
    EXPECT_EQ(Ids(Notifications().Notifications), (std::vector<int>{3, 1, 2}));

    // Only the kinds are sent, so they shrink to one while both groups stay, still in the order
    // 20, 10.
    Apply(R"({"notif": {"2": {}}})");
    EXPECT_EQ(Ids(Notifications().Notifications), (std::vector<int>{2}));
    ASSERT_EQ(Notifications().Groups.size(), 2u);
    EXPECT_EQ(Notifications().Groups[0]->id, 20);
    EXPECT_EQ(Notifications().Groups[0]->order, 2);
    EXPECT_EQ(Notifications().Groups[1]->av, 1);

    // The reverse of the step before: the groups are rebuilt, and the kinds survive a record that
    // carries only other sections.
    Apply(R"({"notif_grp": {"30": {}}, "notif_tm": {"sh": 9}})");
    EXPECT_EQ(Ids(Notifications().Notifications), (std::vector<int>{2}));
    ASSERT_EQ(Notifications().Groups.size(), 1u);
    EXPECT_EQ(Notifications().Groups[0]->id, 30);
}

TEST_F(UserNotificationsTest, EachHourTheSectionNamesReplacesTheHeldOne)
{
    struct Case {
        const char* Record;
        int MinTime;
        int MaxTime;
    };
    // The cases build on each other and must keep this order. The third sends only "eh", so 9
    // remains from the second while 22 becomes 20; the fourth sends an empty section, which resets
    // neither hour.
    const Case cases[] = {
        {R"({})", 0, 0},
        {R"({"notif_tm": {"sh": 9, "eh": 22}})", 9, 22},
        {R"({"notif_tm": {"eh": 20}})", 9, 20},
        {R"({"notif_tm": {}})", 9, 20},
    };
    for (const Case& c : cases) {
        Apply(c.Record);

        EXPECT_EQ(Notifications().MinTime, c.MinTime) << c.Record;
        EXPECT_EQ(Notifications().MaxTime, c.MaxTime) << c.Record;
    }
}

TEST_F(UserNotificationsTest, AGroupListsItsKindsByOrderEqualOrdersAsSent)
{
    // Group 1 holds kinds 1, 3, 4 and 5 with orders 5, 2, 5 and 2. Sorting puts 3 and 5 before 1
    // and 4, and each pair keeps the order in which it was sent, so the sort has to be stable.
    // Kind 2 has the lowest order but belongs to another group.
    Apply(R"({"notif": {"1": {"grp": 1, "order": 5}, "2": {"grp": 2, "order": 1}, "3": {"grp": 1, "order": 2},
        "4": {"grp": 1, "order": 5}, "5": {"grp": 1, "order": 2}}})");

    EXPECT_EQ(Ids(Notifications().GetNotificationsOfGroup(1)), (std::vector<int>{3, 5, 1, 4}));
    EXPECT_EQ(Ids(Notifications().GetNotificationsOfGroup(2)), (std::vector<int>{2}));
    EXPECT_TRUE(Notifications().GetNotificationsOfGroup(9).empty());
}

TEST_F(UserNotificationsTest, AKindIsFoundByIdAndTheWindowsSwitchSticks)
{
    Apply(R"({"notif": {"4": {"en": 1}, "6": {}}})");

    ASSERT_NE(Notifications().GetNotificationsById(6), nullptr);
    // The switch is set through the looked-up pointer and read through the list, so the lookup has
    // to hand out the held object and not a copy.
    Notifications().GetNotificationsById(6)->enabled = true;
    EXPECT_TRUE(Notifications().Notifications[1]->enabled);
    EXPECT_EQ(Notifications().GetNotificationsById(5), nullptr);
}

TEST_F(UserNotificationsTest, AnotherPlayerHasAnEstateButNeitherNotificationsNorAlarms)
{
    // This player is not the current one, so Init has to leave out the two members that only the
    // current player gets here.
    UserData other("other");
    other.Init();
    EXPECT_EQ(other.Notifications, nullptr);
    EXPECT_EQ(other.UserMapAlarms, nullptr);
    EXPECT_NE(other.UserEstate, nullptr);
    other.Free(false);
}

} // namespace
