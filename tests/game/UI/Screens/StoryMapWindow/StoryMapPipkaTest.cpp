// The island pins of the story map's pages: a state is applied only when it
// changes, the page uses the pins both it and the chapter have, a completion
// timer reports once, and the alarm rule with its exception for area 1601.

#include "game/UI/Screens/StoryMapWindow/StoryMapFixture.h"

#include "UI/Screens/StoryMapWindow/StoryMapChapterPanel.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/Story/UserStoryIsland.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the island pins on an open map, and the alarm rule without one. The tests shape the
// chapters through UpdateStoryAreas, then either move the clock with Tick or open the map afresh
// and read the pins. The held story controller counts island loads, which shows whether a finished
// timer reached the map and how often. Pages are counted from 0, so page 1 belongs to chapter 2.
class StoryMapPipkaTest : public test::StoryMapFixture {
protected:
    // Works just for areas that have an island; the event stories of the fixture have none to
    // give.
    static UserStoryIsland& Island(int areaId) { return *Story(areaId).UserStoryIsland; }
    // The time lies one second in the past, so the alarm is already due.
    static void MapAlarm(int areaId) { Game::User->UserMapAlarms->AddAlarm(areaId, NOW - 1); }
    static int ShownPins(const StoryMapWindow& window, int page)
    {
        int shown = 0;
        for (const auto& pin : *window.ChapterItems()[page]->Pipki()) {
            shown += pin->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(StoryMapPipkaTest, AComingSoonIslandKeepsTheTemplatesLookUntilItsStateChanges)
{
    test::UpdateStoryAreas(Stories(), {{2, 2, 202, AVIARY_KEY, true}});
    StoryMapWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    StoryMapPipka* pin = Pin(*window, 202);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->CurrentState(), StoryIslandState::ComingSoon);
    // Tick and lock are both visible here, the look the template came with. Once the island is
    // locked, the tick goes and the lock stays.
    EXPECT_TRUE(Shown(*pin, "tickIcon")) << "no state was applied";
    EXPECT_TRUE(Shown(*pin, "lockIcon"));

    test::UpdateStoryAreas(Stories(), {{2, 2, 202, AVIARY_KEY, false}});
    // The areas are changed while the map is open, and the tick lets the same pin pick up its new
    // state.
    Tick();
    EXPECT_EQ(pin->CurrentState(), StoryIslandState::Locked);
    EXPECT_FALSE(Shown(*pin, "tickIcon"));
    EXPECT_TRUE(Shown(*pin, "lockIcon"));
    EXPECT_FALSE(Shown(*pin, "textTimeLeft"));
    EXPECT_FALSE(pin->button()->Touchable());
}

TEST_F(StoryMapPipkaTest, APageUsesThePinsBothItAndTheChapterHaveAndLogsTheRest)
{
    struct Case {
        const char* Name;
        std::vector<test::StoryIslandRecord> Islands;
        int Page;
        int Pins;
    };
    // The page has two pins, so the smaller number decides: one island uses 1 pin, and three
    // islands use 2.
    const std::vector<Case> cases{
        {"more pins than islands", {{3, 1, 301}}, 1, 1},
        {"more islands than pins", {{3, 1, 301}, {3, 2, 302}, {3, 3, 303}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Chapter 2's page shown for a chapter of its own islands.
        Stories().Chapters.All.erase(2);
        test::UpdateStoryAreas(Stories(), c.Islands);
        auto chapter = Stories().Chapters.GetById(3);
        Stories().Chapters.All.erase(3);
        // The chapter is built as number 3 and then moved into the place of 2. Its own Id and its
        // key in the map must change together, or the two would disagree.
        chapter->Id = 2;
        Stories().Chapters.All[2] = chapter;
        // The record starts before the map opens, because the warning comes while the pages are
        // filled. A new one on each pass keeps an earlier warning from counting.
        LogRecord log;
        StoryMapWindow* window = OpenMap();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ShownPins(*window, c.Page), c.Pins);
        bool logged = false;
        for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
            logged = logged || line.find("[StoryMap] Chapter 2 has") != std::string::npos;
        }
        EXPECT_TRUE(logged);
        window->Close();
        Frames(40);
    }
}

TEST_F(StoryMapPipkaTest, ACompletionTimerThatRunsOutReportsOnceAndTheMapAutoCompletes)
{
    // The island completes in 2 seconds, so Tick(3) carries the clock one second past that time.
    test::SetStoryProgress(Stories(), 101, "active", NOW + 2);
    StoryMapWindow* window = OpenMap();
    ASSERT_NE(window, nullptr);
    Settle();
    StoryMapPipka* pin = Pin(*window, 101);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->CurrentState(), StoryIslandState::CompleteTimerTick);
    EXPECT_TRUE(Shown(*pin, "textTimeLeft"));
    EXPECT_EQ(Controller->Loads, 0);
    Tick(3);
    EXPECT_TRUE(pin->TimerDisabled());
    EXPECT_EQ(Controller->Loads, 1) << "the run-out island is auto-completed";
    // The load's promise is never settled here, so the second tick runs while the completion is
    // still under way, and the count must stay at 1.
    Tick(3);
    EXPECT_EQ(Controller->Loads, 1) << "reported once";
}

TEST_F(StoryMapPipkaTest, TheCurrentIslandOfAStoryNotStartedCallsExceptOnArea1601)
{
    struct Case {
        const char* Name;
        int AreaId;
        bool MapAlarm;
        bool Alarm;
    };
    // The last case shows that a map alarm alone is not enough: area 201 is not the current
    // island, so it stays quiet.
    for (const Case c : {Case{"current island", 101, false, true}, Case{"area 1601", 1601, false, false},
             Case{"area 1601 with its map alarm", 1601, true, true}, Case{"locked island with a map alarm", 201, true, false}}) {
        SCOPED_TRACE(c.Name);
        // New alarms on each pass keep the one added for area 1601 from reaching the next case.
        Game::User->UserMapAlarms = std::make_shared<UserMapAlarms>(*Game::User);
        // Area 1601 takes the first island's place for its two cases, and 101 returns for the
        // others. The current island is then worked out again, since it depends on these areas.
        test::UpdateStoryAreas(Stories(), {{1, 1, c.AreaId == 1601 ? 1601 : 101}});
        Stories().Chapters.CalculateCurrentIsland(true);
        Stories().Chapters.CalculateCurrentIsland(false);
        if (c.MapAlarm) {
            MapAlarm(c.AreaId);
        }
        EXPECT_EQ(StoryMapPipka::NeedAlarmFor(Island(c.AreaId)), c.Alarm);
    }
}

} // namespace
