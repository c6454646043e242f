// The alarm times of the story islands: the server's time replaced per island
// on every answer, the island map's ready times taken once without doubling the
// server's, removal and replacement by the production models, and when a time
// counts as passed.

#include "game/User/PlayerFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Areas.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Notifications/UserMapAlarms.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Times = std::vector<std::int64_t>;

// Feeds player records through UserData::Update, calls the alarm list's own methods, and then
// reads back the times held per island. The fixture installs a catalogue with areas 50 and 51, a
// map list, and an alarm object whose ready times come from the test's own table, so a test
// decides what an island map reports. Two tests build separate alarm lists to run a table of cases
// on fresh state. Expected times are compared as vectors, so a changed order fails as much as a
// missing time.
constexpr int ISLAND = 50;
constexpr int OTHER_ISLAND = 51;
constexpr std::int64_t GAME_NOW = 1'700'000'000;

class UserMapAlarmsTest : public test::PlayerFixture {
protected:
    // Game::Static and Game::User are dereferenced here, so the base fixture has to have created
    // both before this body runs.
    UserMapAlarmsTest()
    {
        GameTime::SetDeviceClock([] { return GAME_NOW; });
        GameTime::SetDirty();
        auto areas = engine::json::Parse(R"({"50": {"id": 50, "type": 1}, "51": {"id": 51, "type": 1}})");
        Game::Static->Areas = std::make_shared<Areas>(&*areas);
        Game::User->Maps = std::make_shared<UserMaps>("me");
        // The callback reads the table through operator[], so an island the test never filled in
        // reports an empty list. It captures the fixture, so it may only be called while the
        // fixture lives.
        Game::User->UserMapAlarms = std::make_shared<UserMapAlarms>(
            *Game::User, [this](const UserMap& map) { return ReadyTimes[map.Area().Id]; });
    }

    ~UserMapAlarmsTest() override { GameTime::Reset(); }

    static UserMapAlarms& Alarms() { return *Game::User->UserMapAlarms; }

    // The current player's record carrying the section.
    static void Answer(const std::string& alarms)
    {
        // The section is spliced in as it is, so the argument must be a complete JSON value.
        const std::string text = R"({"info": {"uid": "me"}, "alarms": )" + alarms + "}";
        const auto record = engine::json::FromText<ServerUser>(text);
        // A failed assertion leaves only this helper, not the calling test; it keeps an empty
        // optional from being dereferenced below.
        ASSERT_TRUE(record.has_value()) << text;
        Game::User->Update(*record);
    }

    // What the island maps are running, by area id.
    std::map<int, Times> ReadyTimes;
};

TEST_F(UserMapAlarmsTest, EachAnswerReplacesTheIslandsServerTimeAndKeepsTheLocalOnes)
{
    Answer(R"({"maps": {"50": 1000, "51": 2000}})");
    Alarms().AddAlarm(ISLAND, 900);
    Answer(R"({"maps": {"50": 1000, "51": 2000}})");
    EXPECT_EQ(Alarms().GetTimestamps(ISLAND), (Times{1000, 900}));

    // 1500 takes the front place of 1000 instead of going behind 900, unlike ReplaceAlarm, which
    // puts the new time last. Island 51 is not named, so it keeps 2000.
    Answer(R"({"maps": {"50": 1500}})");
    EXPECT_EQ(Alarms().GetTimestamps(ISLAND), (Times{1500, 900}));
    EXPECT_EQ(Alarms().GetTimestamps(OTHER_ISLAND), (Times{2000}));

    Answer(R"({})");
    EXPECT_EQ(Alarms().GetTimestamps(ISLAND), (Times{1500, 900}));
}

TEST_F(UserMapAlarmsTest, AServerTimeAProductionModelTookAsItsOwnIsNotRemovedTwice)
{
    Alarms().AddAlarm(ISLAND, 1000);
    Answer(R"({"maps": {"50": 1000}})");
    Alarms().RemoveAlarm(ISLAND, 1000);

    // The result must be 1200 alone: neither the 1000 added by hand nor the server's equal one may
    // outlive the removal and this answer.
    Answer(R"({"maps": {"50": 1200}})");

    EXPECT_EQ(Alarms().GetTimestamps(ISLAND), (Times{1200}));
}

TEST_F(UserMapAlarmsTest, TheIslandsReadyTimesAreAddedOnceWithoutDoublingTheFirstServerTime)
{
    struct Case {
        const char* Name;
        Times Held;
        Times Ready;
        Times Expected;
    };
    // One ready time equal to the held one is skipped and the others are appended. Held 500 with
    // ready 300, 500 gives 500, 300; with ready 500, 500 only the first is skipped, so two remain.
    // With nothing held, both 700s stay, so equal ready times are not merged.
    const std::vector<Case> cases = {
        {"no server time", {}, {700, 300, 700}, {700, 300, 700}},
        {"server time met once", {500}, {300, 500}, {500, 300}},
        {"server time met twice", {500}, {500, 500}, {500, 500}},
        {"server time not met", {500}, {300}, {500, 300}},
    };
    for (const Case& c : cases) {
        // A new list per case, because the check works once per island and would do nothing for a
        // later case on a shared list.
        UserMapAlarms alarms(*Game::User, [&c](const UserMap&) { return c.Ready; });
        for (std::int64_t time : c.Held) {
            alarms.AddAlarm(ISLAND, time);
        }

        alarms.CheckMapDataOnce(ISLAND);
        alarms.CheckMapDataOnce(ISLAND);

        EXPECT_EQ(alarms.GetTimestamps(ISLAND), c.Expected) << c.Name;
    }
}

TEST_F(UserMapAlarmsTest, AnIslandWithoutAMapStaysUncheckedUntilItHasOne)
{
    ReadyTimes[ISLAND] = {800};
    // With no map list the check must not mark the island as done, or the second check below would
    // be skipped and 800 would never arrive.
    Game::User->Maps.reset();
    Alarms().CheckMapDataOnce(ISLAND);
    EXPECT_TRUE(Alarms().GetTimestamps(ISLAND).empty());

    Game::User->Maps = std::make_shared<UserMaps>("me");
    Alarms().CheckMapDataOnce(ISLAND);
    EXPECT_EQ(Alarms().GetTimestamps(ISLAND), (Times{800}));

    // An area the catalogue does not have is no map either.
    ReadyTimes[77] = {800};
    Alarms().CheckMapDataOnce(77);
    EXPECT_TRUE(Alarms().GetTimestamps(77).empty());
}

TEST_F(UserMapAlarmsTest, ATimeHasPassedFromItsOwnSecond)
{
    struct Case {
        Times Held;
        bool NeedAlarm;
    };
    // A time equal to now counts as passed and one second later does not. One passed time is
    // enough, even behind a future one.
    const std::vector<Case> cases = {
        {{}, false},
        {{GAME_NOW + 1}, false},
        {{GAME_NOW}, true},
        {{GAME_NOW + 60, GAME_NOW - 60}, true},
    };
    for (const Case& c : cases) {
        UserMapAlarms alarms(*Game::User);
        for (std::int64_t time : c.Held) {
            alarms.AddAlarm(ISLAND, time);
        }
        EXPECT_EQ(alarms.NeedAlarm(ISLAND), c.NeedAlarm) << c.Held.size();
    }
}

TEST_F(UserMapAlarmsTest, RemovingDropsTheFirstEqualTimeAndAMissingOneIsLoggedOnly)
{
    LogRecord log;
    Alarms().AddAlarm(ISLAND, 300);
    Alarms().AddAlarm(ISLAND, 400);
    Alarms().AddAlarm(ISLAND, 300);

    // The list goes from 300, 400, 300 to 400, 300. Removing 999 changes nothing. Replacing the
    // missing 888 still appends 600, and replacing 400 drops it and appends 450, which leaves 300,
    // 600, 450.
    Alarms().RemoveAlarm(ISLAND, 300);
    Alarms().RemoveAlarm(ISLAND, 999);
    Alarms().ReplaceAlarm(ISLAND, 888, 600);
    Alarms().ReplaceAlarm(ISLAND, 400, 450);

    EXPECT_EQ(Alarms().GetTimestamps(ISLAND), (Times{300, 600, 450}));
    // A replacement whose old time is missing is logged in the words of a removal.
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug),
        (std::vector<std::string>{"UserMapAlarms - trying to remove 999 at island 50 - NOT FOUND",
            "UserMapAlarms - trying to remove 888 at island 50 - NOT FOUND"}));
}

} // namespace
