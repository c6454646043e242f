// The HUD task indicator: the views that join and leave its pool, the 30 s
// rotation and a tap during one, the flight of a gain, an ended goal handing
// over to the centre notice, and the maps it shows on.

#include "game/UI/HUD/TaskIndicatorFixture.h"

#include "Static/Areas/Area.h"
#include "UI/HUD/HudTaskIndicatorViewHelicopter.h"
#include "User/Map/UserMap.h"
#include "User/UserItems.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

// The tests feed goals to the indicator through the fixture (an order, a race task, telegrams),
// let time pass, and read its pool, current view and label. Adding a goal brings its view into the
// pool, and with two or more the indicator rotates between them. A gain first flies and is counted
// when it lands; a finished or failed goal leaves the pool. The waits build on one another, so
// changing one shifts the moment of each later check in that test.
class HudTaskIndicatorTest : public test::TaskIndicatorFixture {
protected:
    // Past the show animation and any rotation.
    void Settle() { Seconds(1.0f); }
    // The flight is a child named taskFlight of the HUD's top layer, found there only while a gain
    // is in the air.
    bool Flying() const { return Hud->hudTopLayer->Find("taskFlight") != nullptr; }
};

TEST_F(HudTaskIndicatorTest, AnActiveOrderAloneShowsItsProgressWithoutRotating)
{
    EXPECT_TRUE(Indicator().Pool().empty());

    OrderAt(3);
    Settle();

    EXPECT_EQ(Indicator().CurrentView.Get(), Helicopter());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Indicator().canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(Count(), "3/10");
    EXPECT_FALSE(Indicator().IsRotating());
}

TEST_F(HudTaskIndicatorTest, TwoGoalsRotateEveryThirtySecondsAndATapSwitchesAtOnceRestartingTheWait)
{
    OrderAt(3);
    RaceTaskAt(2);
    Settle();
    ASSERT_EQ(Indicator().Pool().size(), 2u);
    EXPECT_EQ(Indicator().CurrentView.Get(), RaceView()) << "the goal that joined last is shown";
    EXPECT_TRUE(Indicator().IsRotating());

    // With the second of Settle this makes 30.5 s since the goals joined, just past one rotation.
    Seconds(29.5f);
    EXPECT_EQ(Indicator().CurrentView.Get(), Helicopter());
    EXPECT_EQ(Count(), "3/10");

    Seconds(10.0f);
    Tap();
    // If this tap counted too, the indicator would turn back to the order; it has to be ignored
    // while the first tap's rotation runs.
    Tap();
    Seconds(0.7f);
    EXPECT_EQ(Indicator().CurrentView.Get(), RaceView()) << "the second tap came during the rotation";
    EXPECT_EQ(Count(), "2/5");

    // This is 25.7 s after the tap but more than 60 s after the start, so a wait that the tap had
    // not restarted would have rotated by now. Five more seconds reach 30.7 s and the next
    // rotation.
    Seconds(25.0f);
    EXPECT_EQ(Indicator().CurrentView.Get(), RaceView()) << "the tap restarted the 30 s";
    Seconds(5.0f);
    EXPECT_EQ(Indicator().CurrentView.Get(), Helicopter());
}

TEST_F(HudTaskIndicatorTest, AGainFliesIntoTheBadgeBeforeTheLabelCountsIt)
{
    OrderAt(3);
    Settle();

    OrderAt(5);
    // The label keeps the old count at 0.5 s, with the gain still flying, and takes the new one by
    // 1.1 s, after the landing.
    Seconds(0.5f);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(Count(), "3/10");

    Seconds(0.6f);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Count(), "5/10");
}

TEST_F(HudTaskIndicatorTest, AnOrderThatCanBeHandedInRaisesTheNoticeAndLeavesThePoolASecondLater)
{
    OrderAt(3);
    RaceTaskAt(2);
    // The goals keep the marks they joined with until the pool is computed at the same size.
    OrderAt(3);
    Settle();
    // The race task is in front, so a tap brings the order's view forward before the order is
    // completed.
    Tap();
    Settle();
    ASSERT_EQ(Indicator().CurrentView.Get(), Helicopter());

    OrderAt(10);
    Seconds(0.5f);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(Count(), "3/10");
    Seconds(0.6f);
    EXPECT_EQ(Count(), "10/10");
    EXPECT_TRUE(Notice().GetGameObject().ActiveSelf());
    EXPECT_EQ(Label(Notice().desc), "Fresh Eggs");
    EXPECT_TRUE(Indicator().IsCompleteAnimInProcess());
    // A tap while the completion plays must not upset the hand-over: the checks below still expect
    // the race view, alone in the pool.
    Tap();

    Seconds(1.0f);
    Settle();
    EXPECT_FALSE(Indicator().IsCompleteAnimInProcess());
    EXPECT_EQ(Indicator().CurrentView.Get(), RaceView());
    EXPECT_EQ(Indicator().Pool(), std::vector<HudTaskIndicatorView*>{RaceView()});
    EXPECT_FALSE(Indicator().IsRotating());
}

TEST_F(HudTaskIndicatorTest, AFailedRaceTaskLeavesThePoolAndTheIndicatorHides)
{
    RaceTaskAt(2);
    Settle();
    ASSERT_TRUE(Shown());

    // The count stays at 2 and only the state changes, so it is the failure that removes the view.
    RaceTaskAt(2, ActiveRacingTask::STATE_FAILED);
    Settle();

    EXPECT_TRUE(Indicator().Pool().empty());
    EXPECT_EQ(Indicator().CurrentView.Get(), nullptr);
    EXPECT_FALSE(Shown());
}

TEST_F(HudTaskIndicatorTest, FlyingTelegramsShowTheirCountAndLeaveOneAndAHalfSecondsAfterLanding)
{
    OrderAt(3);
    Settle();
    Items().Set(*ItemOf(TELEGRAM), 1, 2);
    const ItemCount telegram(TELEGRAM, 1);

    Items().OnDropStartEvent.Invoke(telegram);
    EXPECT_EQ(Indicator().CurrentView.Get(), Telegram());
    Settle();
    // Telegrams show a bare count, without the goal after a slash that an order has.
    EXPECT_EQ(Count(), "2");

    Items().OnDropFinishEvent.Invoke(telegram);
    // The checks at 1.4 s and 1.6 s after landing enclose the 1.5 s the view stays.
    Seconds(1.4f);
    EXPECT_EQ(Indicator().Pool().size(), 2u);
    Seconds(0.2f);
    EXPECT_EQ(Indicator().Pool(), std::vector<HudTaskIndicatorView*>{Helicopter()});
    Settle();
    EXPECT_EQ(Indicator().CurrentView.Get(), Helicopter());
}

TEST_F(HudTaskIndicatorTest, TheIndicatorStaysOnAnyFarmAndLeavesTheOwnStoryIsland)
{
    OrderAt(3);
    Settle();
    auto area = [](int id, int type) {
        auto made = std::make_shared<Area>();
        made->Id = id;
        made->Type = type;
        return made;
    };
    const struct {
        const char* Name;
        std::string Owner;
        std::shared_ptr<Area> Place;
        bool Shown;
    } cases[] = {{"a friend's farm", "friend", area(1, 0), true}, {"own story island", Game::User->Uid(), area(500, 1), false},
        {"own estate", Game::User->Uid(), area(2000, 2), true}, {"a friend's estate", "friend", area(2000, 2), false}};
    // From the second case on, each expects the opposite of the one before, so a map change that
    // was ignored would fail.
    for (const auto& item : cases) {
        Indicator().OnMapChange(UserMap(item.Owner, item.Place));
        Settle();
        EXPECT_EQ(Shown(), item.Shown) << item.Name;
    }
}

} // namespace
