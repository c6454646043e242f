// The fourth meta event's window on the game's window controller with the
// data folder's templates: the scene due for the stored step, the reward step
// holding the window, the reward take with its pop-up, and the event's end.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4Reward.h"
#include "UI/Screens/Offers/Meta4/Meta4RewardScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Tabs.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4RewardWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Takes the fourth meta event through its steps and checks what each leaves behind: the stored
// step, the windows that are open and the requests that were queued. Camp() sets the task statuses
// and the step, StoryOfferMeta4Window::Of() opens the window, and Frames() lets the scene, the
// click or the closing play out. The step decides what the window does on opening, the statuses
// decide what a take does, and some tests set the two apart on purpose. Scenes are moved along by
// dismissing their dialogue lines.
constexpr int META4_OFFER = 1577;

class StoryOfferMeta4WindowTest : public test::StoryOfferWindowFixture {
protected:
    // The camp with these task statuses, in id order from 1, then the state stored.
    std::shared_ptr<UserStoryOfferTortoise> Camp(const std::vector<std::string>& statuses, Meta4State state)
    {
        auto camp = PutOffer<UserStoryOfferTortoise>(META4_OFFER, "tortoise", Tasks(statuses));
        UserStoryOfferTortoise::SaveState(state);
        return camp;
    }
    // Gives an empty string when no dialogue is open, so a missing line fails the comparison with
    // its key instead of reading through a null pointer.
    std::string DialogueText() const
    {
        DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>();
        return line != nullptr ? line->LastText() : std::string();
    }
    void CloseAll() { CloseOpen<StoryOfferMeta4Window, StoryOfferMeta4RewardWindow, CarouselHelpWindow>(); }
    // Tasks count from 1 and cards from 0, so task 3 is rewards[2]. A failed ASSERT in here
    // returns from this helper alone; the test goes on and fails at its next expectations.
    static void Take(StoryOfferMeta4Window& window, int task)
    {
        Meta4Reward* card = window.rewardScroll->rewards[task - 1].Get();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->takeButton, nullptr);
        card->takeButton->onClick().OnNext(engine::Unit{});
    }
};

TEST_F(StoryOfferMeta4WindowTest, TheFirstOpeningSpeaksAtOnceAndStoresTheIslandStepOnlyAtTheScenesEnd)
{
    Camp({"", "", "", "", ""}, Meta4State::Intro);
    StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
    ASSERT_NE(window, nullptr);
    // Kept to three frames on purpose: the first line has to be there almost at once, and a longer
    // wait would hide a delay.
    Frames(3);
    EXPECT_EQ(DialogueText(), "meta4_task1_1") << "no opening wait before the first line";
    EXPECT_FALSE(window->CanClose.Value());

    // Dismissing the lines is what moves the scene on. The returned list keeps their order, so a
    // skipped, doubled or swapped line is caught.
    const std::vector<std::string> said = DismissLines();
    EXPECT_EQ(said, (std::vector<std::string>{"meta4_task1_1", "meta4_task1_2", "meta4_task1_3", "meta4_task1_4"}));
    Frames(30);
    // The stored step goes from Intro to Task1OnIsland after the last line, and the window may be
    // closed again from then on.
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Task1OnIsland);
    EXPECT_NE(Windows->GetOpenWindow<CarouselHelpWindow>(), nullptr) << "the help opens with the scene";
    EXPECT_TRUE(window->CanClose.Value());
    CloseAll();
}

TEST_F(StoryOfferMeta4WindowTest, AWaitingRewardShowsTheRewardTabWithCloseAndHelpDisabled)
{
    Camp({"end", "end", "active", "", ""}, Meta4State::Task3Reward);
    StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
    ASSERT_NE(window, nullptr);
    Frames(5);
    EXPECT_FALSE(window->tabs->IsCampTab());
    EXPECT_FALSE(window->closeButton->ButtonEnabled());
    EXPECT_FALSE(window->helpButton->ButtonEnabled());
    EXPECT_FALSE(window->CanClose.Value());
    Meta4Reward* third = window->rewardScroll->rewards[2].Get();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->takeButton->GetGameObject().ActiveSelf()) << "the third card is ready to take";
    // The fourth task has not been reached, so its card shows no take button while the third one
    // does.
    EXPECT_FALSE(window->rewardScroll->rewards[3]->takeButton->GetGameObject().ActiveSelf());

    // Calls Close() directly and so goes round the disabled button. This shows that the window
    // itself refuses to close while CanClose is false.
    window->Close();
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta4Window>(), window) << "not closed while the reward waits";
    CloseAll();
}

// Between tasks nothing plays: the camp shows its progress so far, drawn inside its bar.
TEST_F(StoryOfferMeta4WindowTest, OnTheIslandTheCampsProgressFillsPartOfItsBarAndEveryButtonWorks)
{
    // Task 2 is "active" here, yet the stored step says the player is on the island. The window
    // follows the step: no dialogue opens and both buttons stay enabled.
    Camp({"end", "active", "", "", ""}, Meta4State::Task2OnIsland);
    StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
    ASSERT_NE(window, nullptr);
    Frames(5);
    EXPECT_EQ(Windows->GetOpenWindow<DialogueWindow>(), nullptr);
    EXPECT_TRUE(window->closeButton->ButtonEnabled());
    EXPECT_TRUE(window->helpButton->ButtonEnabled());

    engine::GameObject& bar = window->campProgress->progress->GetGameObject();
    engine::GameObject* fill = bar.Find("fill");
    ASSERT_NE(fill, nullptr);
    // Corner 0 gives the left edge and corner 2 the right one. Measuring both boxes in world space
    // makes them comparable although the fill is a child of the bar.
    const auto barCorners = engine::RectTransform::Ensure(bar).WorldCorners();
    const auto fillCorners = engine::RectTransform::Ensure(*fill).WorldCorners();
    EXPECT_NEAR(fillCorners[0].x, barCorners[0].x, 0.5f) << "the fill starts at the bar's left end";
    EXPECT_GT(fillCorners[2].x, fillCorners[0].x + 1.0f) << "the first task's share shows";
    // With one task of five finished the fill has to end between the bar's two edges, and the
    // margin of one unit keeps rounding from deciding the result.
    EXPECT_LT(fillCorners[2].x, barCorners[2].x - 1.0f) << "the fill stops inside the bar";
    CloseAll();
}

TEST_F(StoryOfferMeta4WindowTest, TakingEachRewardLabelsThePopUpAndMovesToTheTasksEnd)
{
    struct Case {
        int Task;
        Meta4State Reward;
        Meta4State End;
        const char* Key;
    };
    // The button's label differs by task: tasks 1, 2 and 5 give something to install, tasks 3 and
    // 4 are simply confirmed.
    for (const Case& c : std::vector<Case>{
             {1, Meta4State::Task1Reward, Meta4State::Task1End, "install"},
             {2, Meta4State::Task2Reward, Meta4State::Task2End, "install"},
             {3, Meta4State::Task3Reward, Meta4State::Task3End, "ok"},
             {4, Meta4State::Task4Reward, Meta4State::Task4End, "ok"},
             {5, Meta4State::Task5Reward, Meta4State::Task5End, "install"},
         }) {
        std::vector<std::string> statuses(5, "");
        // All tasks before the tested one are ended and that one is made active. For task 3 this
        // gives end, end, active and two empty statuses.
        for (int i = 0; i < c.Task - 1; ++i) {
            statuses[i] = "end";
        }
        statuses[c.Task - 1] = "active";
        Camp(statuses, c.Reward);
        // Requests of the round before would still be counted, and the expected count of one would
        // be wrong from the second task on.
        Queued.clear();
        StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
        ASSERT_NE(window, nullptr) << "task " << c.Task;
        Frames(5);
        Take(*window, c.Task);
        Frames(5);
        EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta4Window>(), nullptr) << "task " << c.Task;
        // The step has moved on and the request is queued while the pop-up is still open, so
        // neither waits for the player to confirm it.
        EXPECT_EQ(UserStoryOfferTortoise::GetState(), c.End) << "task " << c.Task;
        EXPECT_EQ(QueuedCount("story_action_task_end"), 1) << "task " << c.Task;
        StoryOfferMeta4RewardWindow* reward = Windows->GetOpenWindow<StoryOfferMeta4RewardWindow>();
        ASSERT_NE(reward, nullptr) << "task " << c.Task;
        EXPECT_EQ(reward->OkButton()->Text(), c.Key) << "task " << c.Task;
        EXPECT_EQ(reward->Title()->GetText(), "meta4_item" + std::to_string(c.Task));
        CloseAll();
    }
}

TEST_F(StoryOfferMeta4WindowTest, ARewardAlreadyTakenMovesOnAndClosesWithoutAPopUp)
{
    // Task 2 is already at "end" while the stored step still says its reward waits. Taking it
    // moves the step to Task2End to catch up, but there is nothing to give: no pop-up opens and no
    // request is queued.
    Camp({"end", "end", "", "", ""}, Meta4State::Task2Reward);
    StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
    ASSERT_NE(window, nullptr);
    Frames(5);
    Take(*window, 2);
    Frames(5);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta4Window>(), nullptr);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta4RewardWindow>(), nullptr);
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Task2End);
    EXPECT_EQ(QueuedCount("story_action_task_end"), 0);
}

TEST_F(StoryOfferMeta4WindowTest, TheFinalSceneEndsTheEventAndStoresEndedOnlyOnTheAnswer)
{
    Camp({"end", "end", "end", "end", "end"}, Meta4State::Task5End);
    StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
    ASSERT_NE(window, nullptr);
    // The final scene gets 40 frames before its lines are read, unlike the intro, which has to
    // speak within three.
    Frames(40);
    EXPECT_EQ(DismissLines(), (std::vector<std::string>{"meta4_final_1", "meta4_final_2"}));
    Frames(20);
    // The request is out but nothing here answers it. Until an answer comes the step stays at
    // Task5End and the window stays open.
    EXPECT_EQ(QueuedCount("story_action_end"), 1);
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Task5End) << "no answer yet";
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta4Window>(), window);
    CloseAll();
}

TEST_F(StoryOfferMeta4WindowTest, WithoutTheOfferTheWindowRefusesToOpen)
{
    // Camp() is not called, so there is no offer to show. The caller gets an exception and not a
    // null window.
    EXPECT_THROW(StoryOfferMeta4Window::Of(), std::runtime_error);
}

} // namespace
