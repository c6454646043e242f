// Event windows: what is running, what comes next and how long until either,
// updates that add, keep and partly change windows, the searches' memory and
// the mini-game fields.

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/MiniGames/EventMiniGameSchedules.h"
#include "User/Racing/EventSchedules.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using ScheduleRecords = engine::json::OrderedMap<int, ServerSchedule>;
using MiniGameScheduleRecords = engine::json::OrderedMap<int, ServerMiniGameSchedule>;

// Checks lists of timed windows by feeding them JSON, moving the clock with At and asking the
// searches what runs or comes next. The lists keep both their windows and the last answers of the
// searches, so the order of Feed, At and each query is part of what a test checks. The clock and
// Game::User are global, which is why the destructor resets both.
class EventSchedulesTest : public ::testing::Test {
protected:
    EventSchedulesTest() { At(0); }
    ~EventSchedulesTest() override
    {
        GameTime::Reset();
        Game::User.reset();
    }

    // The lambda holds its own copy of the time, because the clock goes on using it after this
    // call has returned.
    static void At(std::int64_t now)
    {
        GameTime::SetDeviceClock([now] { return now; });
        GameTime::SetDirty();
    }

    // Feeds a plain list the way the race section hands its dictionary over.
    static void Feed(EventSchedules& list, const std::string& json)
    {
        // Text that does not parse makes value() throw, which fails the test here instead of
        // feeding an empty list.
        const auto records = engine::json::FromText<ScheduleRecords>(json).value();
        EventSchedule::Records entries;
        for (const auto& [id, record] : records) {
            // The entries point into records, so records must stay alive until Update has
            // returned.
            entries.emplace_back(id, &record);
        }
        list.Update(&entries);
    }

    static void Feed(EventMiniGameSchedules& list, const std::string& json)
    {
        const auto records = engine::json::FromText<MiniGameScheduleRecords>(json).value();
        list.Update(&records);
    }
};

TEST_F(EventSchedulesTest, AWindowIsNextBeforeItsStartRunningUpToItsEndAndNeitherAfter)
{
    EventSchedules list;
    Feed(list, R"({"4": {"stime": 100, "etime": 200}})");
    struct Case {
        std::int64_t Now;
        bool Nearest, Active;
        std::int64_t ToStart, Left;
    };
    // The start belongs to the window and the end does not: 100 is running, 200 is over. Before
    // the start the time left still counts to the end, 200 - 99 = 101, and after the end both
    // counts stop at 0 instead of going negative.
    for (const Case& c : {Case{99, true, false, 1, 101}, Case{100, false, true, 0, 100}, Case{200, false, false, 0, 0},
             Case{500, false, false, 0, 0}}) {
        SCOPED_TRACE(c.Now);
        At(c.Now);
        EXPECT_EQ(list.GetNearestSchedule() != nullptr, c.Nearest);
        EXPECT_EQ(list.GetFirstActiveSchedule() != nullptr, c.Active);
        EXPECT_EQ(list.All.front()->TimeLeftToStart(), c.ToStart);
        EXPECT_EQ(list.All.front()->TimeLeft(), c.Left);
    }
}

TEST_F(EventSchedulesTest, UpdatesKeepWindowsTheServerNoLongerSendsAndChangeOnlyTheFieldsGiven)
{
    EventSchedules list;
    EXPECT_EQ(list.GetNearestSchedule(), nullptr);
    EXPECT_EQ(list.GetFirstActiveSchedule(), nullptr);

    // Window 2 comes first in the text but starts at 300, so window 1 with its start at 100 leads
    // the list. The "id" of 90 inside the record is ignored in favour of the key.
    Feed(list, R"({"2": {"id": 90, "stime": 300, "etime": 400, "type": 3}, "1": {"stime": 100, "etime": 200}})");
    ASSERT_EQ(list.All.size(), 2u);
    EXPECT_EQ(list.All.front()->Id, 1) << "sorted by start, keyed by the dictionary key";
    EXPECT_EQ(list.GetById(90), nullptr);

    // Window 2 gets a new end and keeps its start of 300 and type 3. Window 5 has no times, so its
    // start of 0 sorts it ahead of 100.
    Feed(list, R"({"2": {"etime": 450}, "5": {}})");
    ASSERT_EQ(list.All.size(), 3u);
    const auto second = list.GetById(2);
    EXPECT_EQ(second->StartTime, 300);
    EXPECT_EQ(second->EndTime, 450);
    EXPECT_EQ(second->Type, 3);
    EXPECT_EQ(list.GetById(1)->EndTime, 200) << "a window missing from a later dictionary stays";
    EXPECT_EQ(list.All.front()->Id, 5) << "a record without times still makes a window, from time 0";

    // A null dictionary means no change, not an empty list.
    list.Update(nullptr);
    EXPECT_EQ(list.All.size(), 3u);
}

TEST_F(EventSchedulesTest, TheSearchesKeepTheirLastAnswerWhileItStillHolds)
{
    EventSchedules list;
    Feed(list, R"({"1": {"stime": 100, "etime": 200}})");
    At(50);
    EXPECT_EQ(list.GetNearestSchedule()->Id, 1);
    EXPECT_EQ(list.GetFirstActiveSchedule(), nullptr);

    // Window 2 starts at 60 and would be nearer at time 50, but the kept answer, window 1 at 100,
    // is still to come and is returned again.
    Feed(list, R"({"2": {"stime": 60, "etime": 500}})");
    EXPECT_EQ(list.All.front()->Id, 2);
    EXPECT_EQ(list.GetNearestSchedule()->Id, 1) << "the earlier window arrived after the answer was kept";

    // Both windows run now. The active search had found nothing to keep at 50, so it searches anew
    // and takes the first by start, window 2.
    At(150);
    EXPECT_EQ(list.GetFirstActiveSchedule()->Id, 2);
    EXPECT_EQ(list.GetNearestSchedule(), nullptr);
    At(300);
    EXPECT_EQ(list.GetFirstActiveSchedule()->Id, 2);
}

TEST_F(EventSchedulesTest, MiniGameWindowsKeepTheirNamesAgainstEmptyOnesAndOpenAtTheirLevel)
{
    EventMiniGameSchedules list;
    Feed(list, R"({"3": {"stime": 10, "etime": 90, "game_type": "forest", "init_level": 5}})");
    // An empty name does not overwrite "forest", while an explicit false does overwrite the flag.
    // The times are absent here and stay at 10 and 90.
    Feed(list, R"({"3": {"game_type": "", "available": false}})");
    const auto schedule = list.GetFirstActiveSchedule();
    ASSERT_EQ(schedule, nullptr) << "not started at 0";
    At(10);
    const auto running = list.GetFirstActiveSchedule();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->GameType, "forest");
    // Neither record names this game, so the value is the schedule's default.
    EXPECT_EQ(running->Game, "submarine");
    EXPECT_FALSE(running->Available);
    EXPECT_EQ(running->EndTime, 90);
    EXPECT_EQ(running->GetEventFilePath("img_l"), "img/mini_games/forest/img_l");
    EXPECT_EQ(running->Title(), Game::Localize("forest_start_title"));

    // This check must come before Game::User is created below; HaveLevel has to cope with a
    // missing player and then with a player without a level.
    EXPECT_FALSE(running->HaveLevel()) << "no player";
    Game::User = std::make_shared<UserData>();
    EXPECT_FALSE(running->HaveLevel()) << "no level";
    struct Case {
        int Level;
        bool Have;
    };
    // The window asks for level 5: 5 is enough, 4 is not.
    for (const Case& c : {Case{5, true}, Case{4, false}}) {
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->Id = c.Level;
        EXPECT_EQ(running->HaveLevel(), c.Have) << c.Level;
    }
}

} // namespace
