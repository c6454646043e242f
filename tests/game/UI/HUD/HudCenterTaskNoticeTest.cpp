// The centre task notice: its opening from the middle, the 3 s hold and the
// fade, a tap that closes it at once, the sentences of an ended race task and
// the two settings its closing resets; and the race task icon nothing starts.

#include "game/UI/HUD/TaskIndicatorFixture.h"

#include "UI/HUD/HudContent.h"
#include "UI/HUD/HudRacingTaskIndicator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

namespace {

// The notice cases show an order or a race task, step the main loop by seconds and read the mask,
// the alpha and the active flag between the steps. Both stored task ids start above zero, at 7 and
// 9, so that a reset to 0 can be told from a value that was left alone.
class HudCenterTaskNoticeTest : public test::TaskIndicatorFixture {
protected:
    HudCenterTaskNoticeTest()
    {
        Game::User->Settings->SetLastTaskId(7);
        Game::User->Settings->SetNearestNotifyTaskId(9);
    }

    bool Open() const { return Notice().GetGameObject().ActiveSelf(); }
    float Alpha() const { return Notice().canvasGroup->Alpha(); }
    // The mask's left padding: at 310 the strip is covered up to its middle, at 0 it is uncovered.
    float Inset() const { return Notice().mask->Padding().Left; }

    // Progress stays at 3 of 5, so an ended task is known by its state and not by a full count.
    // The award of 100 and the 25 given to the constructor make the 125 that the notice writes.
    static std::shared_ptr<ActiveRacingTask> TaskIn(int state)
    {
        auto task = std::make_shared<ActiveRacingTask>(77, std::weak_ptr<RacingCommunity>(), "", 25);
        task->Progress = 3;
        task->Count = 5;
        task->Award = 100;
        task->SetState(state);
        return task;
    }

    HudRacingTaskIndicator& RaceIcon() const { return *Hud->Content->racingTaskIndicator; }
};

TEST_F(HudCenterTaskNoticeTest, AnOrderToHandInOpensFromTheMiddleHoldsThreeSecondsAndFades)
{
    OrderAt(10);
    Notice().Show(Game::User->EstateOrders->Active);

    ASSERT_TRUE(Open());
    EXPECT_EQ(Label(Notice().desc), "Fresh Eggs");
    EXPECT_EQ(Label(Notice().count), "30");
    EXPECT_FLOAT_EQ(Inset(), 310.0f) << "half the strip's width";
    Seconds(0.5f);
    EXPECT_GT(Inset(), 0.0f);
    EXPECT_LT(Inset(), 310.0f);

    // Time adds up from Show: 1.1 s here is past the opening, 3.9 s is still inside the hold, 4.4
    // s is within the fade and 5.1 s is after it.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Inset(), 0.0f);
    Seconds(2.8f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(0.5f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.7f);
    EXPECT_FALSE(Open());
}

TEST_F(HudCenterTaskNoticeTest, ATapDuringTheOpeningStopsItAndFadesOutInOneSecond)
{
    OrderAt(10);
    Notice().Show(Game::User->EstateOrders->Active);
    Seconds(0.5f);
    // Kept for the comparison below: an opening that still ran after the tap would bring the inset
    // down towards 0.
    const float inset = Inset();

    Notice().OnHideClick();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Inset(), inset) << "the strip stays partly masked";
    // 1.1 s after the tap, just past the one-second fade.
    Seconds(0.6f);
    EXPECT_FALSE(Open());
}

TEST_F(HudCenterTaskNoticeTest, WhatIsNotOverDrawsNothing)
{
    OrderAt(3);
    Notice().Show(Game::User->EstateOrders->Active);
    Notice().Show(TaskIn(ActiveRacingTask::STATE_NORMAL));

    EXPECT_FALSE(Open());
    // The stored id is still 7, so a refused task does not run the resets of a closing either.
    EXPECT_EQ(Game::User->Settings->LastTaskId(), 7);
}

TEST_F(HudCenterTaskNoticeTest, AnEndedRaceTaskNamesItsEndAndItsClosingResetsTheStoredTasks)
{
    const struct {
        const char* Name;
        int State;
        const char* Sentence;
        int NearestAfter;
    } cases[] = {{"done", ActiveRacingTask::STATE_COMPLETE, "racing_notifi_complete", 9},
        {"removed", ActiveRacingTask::STATE_REMOVED, "racing_notifi_filed", 0},
        {"failed", ActiveRacingTask::STATE_FAILED, "racing_notifi_filed", 0}};
    for (const auto& item : cases) {
        // The closing in the pass before has set the last id to 0, so both ids are put back;
        // without this the "still open" check would fail from the second pass on.
        Game::User->Settings->SetLastTaskId(7);
        Game::User->Settings->SetNearestNotifyTaskId(9);

        Notice().Show(TaskIn(item.State));
        EXPECT_EQ(Label(Notice().desc), item.Sentence) << item.Name;
        EXPECT_EQ(Label(Notice().count), "125") << item.Name << ": the award and its bonus";
        EXPECT_EQ(Game::User->Settings->LastTaskId(), 7) << item.Name << ": still open";
        // One second of opening, three of hold and one of fade, with 0.1 s to spare.
        Seconds(5.1f);

        EXPECT_FALSE(Open()) << item.Name;
        EXPECT_EQ(Game::User->Settings->LastTaskId(), 0) << item.Name;
        EXPECT_EQ(Game::User->Settings->NearestNotifyTaskId(), item.NearestAfter) << item.Name;
    }
}

TEST_F(HudCenterTaskNoticeTest, TheRaceIconCountsItsTaskAndMarksItDone)
{
    RaceTaskAt(2);
    RaceIcon().Init();
    Seconds(0.6f);
    ASSERT_TRUE(RaceIcon().GetGameObject().ActiveSelf());
    EXPECT_EQ(Label(RaceIcon().count), "2/5");

    RaceTaskAt(3);
    // Read with no frame in between: the label has to be written as soon as the task changes.
    EXPECT_EQ(Label(RaceIcon().count), "3/5");
    EXPECT_FALSE(RaceIcon().check->ActiveSelf());

    RaceTaskAt(5);
    EXPECT_EQ(Label(RaceIcon().count), "5/5");
    EXPECT_TRUE(RaceIcon().check->ActiveSelf());
    // The constructor stored 9, so 77 shows that the icon has written its own task's id since.
    EXPECT_EQ(Game::User->Settings->NearestNotifyTaskId(), 77);
}

TEST_F(HudCenterTaskNoticeTest, ALockingHideKeepsTheRaceIconHiddenUntilAnUnlockingShow)
{
    RaceTaskAt(2);
    RaceIcon().Init();

    RaceIcon().Hide(true, true);
    Seconds(0.6f);
    // The hide above set the lock, so this plain show must change nothing. The wait after it would
    // bring out an icon that fades in late.
    RaceIcon().Show(false);
    Seconds(0.6f);
    EXPECT_FALSE(RaceIcon().GetGameObject().ActiveSelf());

    RaceIcon().Show(true);
    Seconds(0.6f);
    EXPECT_TRUE(RaceIcon().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(RaceIcon().canvasGroup->Alpha(), 1.0f);
}

} // namespace
