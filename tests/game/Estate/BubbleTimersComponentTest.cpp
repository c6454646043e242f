// The estate's build timers: a build with time left is only counted down; the
// first pass that finds less than a second left finishes it once (the speed-up
// goes to the server, the group plays the new level, the countdown closes);
// a speed-up the levels refuse is neither animated nor committed.

#include "game/Estate/EstateGroupsFixture.h"
#include "game/User/Estate/EstateFixture.h"

#include "Core/GameTime.h"
#include "Estate/BubbleTimersComponent.h"
#include "Estate/EstateGroupBubble.h"
#include "UI/Floating/Estate/EstateTimerBubble.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class BubbleTimersComponentTest : public test::EstateGroupsFixture {
protected:
    static constexpr int HALL = 5;

    // The hall is built from level 1 to 2; the build shows level 1.
    BubbleTimersComponentTest()
    {
        engine::Resources::Register(EstateTimerBubble::ASSET, [](engine::GameObject&) {});
        auto hall = PlaceBubble(HALL, {5, 2});
        PlaceSkin(10, {6, 6}, HALL);
        Levels().SetLevel(2, false, *hall);
    }

    void Show()
    {
        ShowEstate();
        Queued.clear();
    }
    int SpeedUps() const
    {
        const std::vector<std::string> sent = Actions();
        return static_cast<int>(std::count(sent.begin(), sent.end(), "estate_speed_up"));
    }
    static EstateGroupBubble& Hall() { return *Groups().GetGroupBubble(HALL); }
};

TEST_F(BubbleTimersComponentTest, ABuildWithTimeLeftIsCountedDownAndFinishedOnceWhenItsTimeIsUp)
{
    Levels().SetTimer(HALL, GameTime::Now() + 100, 1);
    Show();
    Frames(120);
    EXPECT_TRUE(Levels().HasTimer(HALL));
    ASSERT_NE(Bubble(HALL).TimerPanel(), nullptr) << "the countdown shows";
    EXPECT_EQ(SpeedUps(), 0);
    EXPECT_EQ(Hall().CurrentVisibleLevel(), 0) << "nothing animated";

    // An end time of 0 would remove the timer: this one ended a second ago.
    Levels().SetTimer(HALL, GameTime::Now() - 1, 1);
    Frames(60);
    EXPECT_FALSE(Levels().HasTimer(HALL));
    EXPECT_EQ(SpeedUps(), 1);
    EXPECT_EQ(Hall().CurrentVisibleLevel(), 2);
    EXPECT_EQ(Bubble(HALL).TimerPanel(), nullptr) << "the countdown closes with the timer";
    Frames(120);
    EXPECT_EQ(SpeedUps(), 1) << "finished once";
}

// The bubble reads a build whose time is up from one levels component while
// the map's own still holds a paid one the player cannot pay.
TEST_F(BubbleTimersComponentTest, ARefusedSpeedUpIsNeitherAnimatedNorCommittedOnAnyPass)
{
    auto* hall = dynamic_cast<EntityEstate*>(FirstEstate().GetMapObjectById(HALL)->Entity.get());
    hall->Levels.find(2)->second->SpeedUp = ItemCount(2, 10);
    hall->Levels.find(2)->second->BuildTime = 100;
    FirstEstate().DestroyComponent<IUserMapLevelsComponent>();
    auto& bubbleLevels = FirstEstate().AddMapComponent<test::FakeEstateLevels>();
    bubbleLevels.Level[HALL] = 2;
    bubbleLevels.TimeLeft[HALL] = 0;
    auto& mapLevels = FirstEstate().AddMapComponent<UserMapLevelsComponent>();
    mapLevels.SetLevel(2, false, *FirstEstate().GetMapObjectById(HALL));
    mapLevels.SetTimer(HALL, GameTime::Now() + 100, 1);
    Show();

    Frames(160);
    EXPECT_TRUE(mapLevels.HasTimer(HALL));
    EXPECT_EQ(SpeedUps(), 0);
    EXPECT_EQ(Hall().CurrentVisibleLevel(), 0) << "no pass played the build";
}

} // namespace
