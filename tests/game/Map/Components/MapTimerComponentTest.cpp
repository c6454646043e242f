// The island's story timer: once the story's end time has passed and it must
// close by time, the waiting windows are dropped and the story times out,
// once per map.

#include "game/Map/IslandSceneFixture.h"

#include "Core/GameTime.h"
#include "Map/Components/MapTimerComponent.h"
#include "Map/MapIsland.h"
#include "UI/ServerWindowsController.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class MapTimerComponentTest : public test::IslandSceneFixture {
protected:
    static constexpr std::int64_t NOW = 1000;

    MapTimerComponentTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
        Game::ServerWindowsController = std::make_shared<ServerWindowsController>();
    }
    ~MapTimerComponentTest() override
    {
        Game::ServerWindowsController.reset();
        GameTime::Reset();
    }

    static UserStory& Story() { return *dynamic_cast<MapIsland&>(*Game::Map()).UserStory; }
    static MapTimerComponent& Timer() { return *Game::Map()->GetMapComponent<MapTimerComponent>(); }
    static void QueueWindow() { Game::ServerWindowsController->Update({"OfferWindow"}); }
    static std::size_t Queued() { return Game::ServerWindowsController->QueueReadOnly().size(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
};

} // namespace

TEST_F(MapTimerComponentTest, TheTimeOutFiresOnceWhenTheEndTimeHasPassedAndTheStoryMustCloseByTime)
{
    struct Case {
        const char* Name;
        std::int64_t EndTime;
        bool NeedCloseByTime;
        bool Fires;
    };
    // On one map, the only case that fires comes last.
    const std::vector<Case> cases = {
        {"no end time", 0, true, false},
        {"time left", NOW + 100, true, false},
        {"ended, not closing by time", NOW - 1, false, false},
        {"ended, closing by time", NOW - 1, true, true},
    };
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    // The story is already over for the story controller: its time-out ends at once.
    Story().StoryProgress.MarkAsComplete();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Story().Time.EndTime = test.EndTime;
        Story().Time.SetNeedCloseByTime(test.NeedCloseByTime);
        QueueWindow();
        Seconds(1.1f);
        EXPECT_EQ(Timer().Disabled(), test.Fires);
        EXPECT_EQ(Queued(), test.Fires ? 0u : 1u) << "the waiting windows go with the time-out";
    }
    QueueWindow();
    Seconds(2.1f);
    EXPECT_EQ(Queued(), 1u) << "at most once per map";
}
