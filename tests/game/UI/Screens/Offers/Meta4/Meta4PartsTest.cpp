// The parts of the fourth meta event's window on a bare canvas: the scroll
// arrows at their exact limits, the camp progress step of the last task, the
// trainer's idle per step, the reward cards per step and the tabs' lock.

#include "game/SceneUiFixture.h"

#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4CampScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Reward.h"
#include "UI/Screens/Offers/Meta4/Meta4RewardScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Tabs.h"
#include "UI/Screens/Offers/Meta4/Meta4Trainer.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds the window's parts one at a time from bare game objects, wires their public pointers by
// hand and drives them with a scroll position, a task number, an event state or a tab switch. The
// results are read back from active flags, slider values, animation names and a click count. A
// part's pointers are set before the first call that reaches through them, since no layout fills
// them in here.
class Meta4PartsTest : public SceneUiFixture {
protected:
    BasicButton& Button(const char* name, engine::GameObject& parent)
    {
        return engine::GameObject::Create(name, &parent).AddComponent<BasicButton>();
    }
};

TEST_F(Meta4PartsTest, TheScrollArrowsHideAtTheirLimitsExactly)
{
    engine::GameObject& root = engine::GameObject::Create("campScroll", Canvas);
    auto& camp = root.AddComponent<Meta4CampScroll>();
    camp.leftButton = &Button("leftButton", root);
    camp.rightButton = &Button("rightButton", root);
    auto& rewards = root.AddComponent<Meta4RewardScroll>();
    rewards.leftButton = camp.leftButton;
    rewards.rightButton = camp.rightButton;
    struct Case {
        float Position;
        bool Left;
        bool Right;
    };
    // The limits themselves count as the end: at 0.15 the left arrow is still hidden and at 0.16
    // it shows; at 0.84 the right arrow still shows and at 0.85 it is gone.
    for (const Case& c : std::vector<Case>{{0.0f, false, true}, {0.15f, false, true}, {0.16f, true, true}, {0.84f, true, true},
             {0.85f, true, false}, {1.0f, true, false}}) {
        for (const bool camped : {true, false}) {
            if (camped) {
                camp.SetButtonsEnable(c.Position);
            } else {
                rewards.SetButtonsEnable(c.Position);
            }
            EXPECT_EQ(camp.leftButton->GetGameObject().ActiveSelf(), c.Left) << c.Position << (camped ? " camp" : " rewards");
            EXPECT_EQ(camp.rightButton->GetGameObject().ActiveSelf(), c.Right) << c.Position << (camped ? " camp" : " rewards");
        }
    }
}

TEST_F(Meta4PartsTest, TheLastTasksSceneTweensTheBarFromFourFifthsToFullAndPopsTheFifthMarker)
{
    engine::GameObject& root = engine::GameObject::Create("campProgress", Canvas);
    auto& progress = root.AddComponent<Meta4CampProgress>();
    progress.progress = &engine::GameObject::Create("progress", &root).AddComponent<engine::Slider>();
    for (int i = 0; i < 5; ++i) {
        progress.markers.push_back(&engine::GameObject::Create("marker" + std::to_string(i + 1), &root));
    }
    // Showing all five first gives the next call something to prove: After(4) has to switch the
    // fifth marker, index 4, off again.
    progress.After(5);
    for (engine::GameObject* marker : progress.markers) {
        EXPECT_TRUE(marker->ActiveSelf()) << "After(5) shows every marker";
    }
    progress.After(4);
    EXPECT_FALSE(progress.markers[4]->ActiveSelf());

    // Four tasks of five put the bar at 4 / 5 = 0.8 at once, before time runs; the tween to 1
    // starts from there.
    progress.Take(4);
    EXPECT_FLOAT_EQ(progress.progress->Value(), 0.8f);
    Seconds(0.5f);
    EXPECT_TRUE(progress.markers[4]->ActiveSelf()) << "the marker shows after a third of the tween";
    EXPECT_GT(progress.progress->Value(), 0.8f);
    // With this the scene has had 1.2 seconds, enough for the bar to reach 1 and for the marker's
    // scale to return from its pop to 1.
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(progress.progress->Value(), 1.0f);
    EXPECT_FLOAT_EQ(progress.markers[4]->GetTransform().LocalScale().x, 1.0f) << "popped and back";
}

TEST_F(Meta4PartsTest, TheTrainerIdlesAfterTheStep)
{
    engine::GameObject& root = engine::GameObject::Create("trainer", Canvas);
    auto& graphic = root.AddComponent<engine::SkeletonGraphic>();
    graphic.SetSkeletonData(engine::SkeletonData::Parse(R"({"bones": [{"name": "root"}], "animations": [
        {"name": "idle_1", "duration": 1}, {"name": "idle_2", "duration": 1}, {"name": "idle_3", "duration": 1}]})"));
    auto& controller = root.AddComponent<SpineSkeletonGraphicAnimationController>();
    // The chain is built from the bottom: the graphic has its skeleton, the controller gets the
    // graphic, and the trainer gets the controller before ShowState plays through it.
    controller.Init(&graphic);
    auto& trainer = root.AddComponent<Meta4Trainer>();
    trainer.trainer = &controller;
    // The idle does not simply rise with the steps: task 3 has idle_2, the reward of task 4 has
    // idle_3, and from the end of task 4 it is idle_1 again.
    for (const auto& [state, idle] : std::vector<std::pair<Meta4State, std::string>>{{Meta4State::Intro, "idle_1"},
             {Meta4State::Task3Active, "idle_2"}, {Meta4State::Task3End, "idle_2"}, {Meta4State::Task4Reward, "idle_3"},
             {Meta4State::Task4End, "idle_1"}, {Meta4State::Ended, "idle_1"}}) {
        trainer.ShowState(state);
        EXPECT_EQ(controller.LastPlayingAnimation, idle) << static_cast<int>(state);
    }
}

TEST_F(Meta4PartsTest, TheRewardCardsFollowTheStepAndTheReadyOneTakesThroughTheScrollsAction)
{
    engine::GameObject& root = engine::GameObject::Create("rewardScroll", Canvas);
    auto& scroll = root.AddComponent<Meta4RewardScroll>();
    for (int i = 0; i < Meta4RewardScroll::REWARD_COUNT; ++i) {
        engine::GameObject& card = engine::GameObject::Create("reward" + std::to_string(i + 1), &root);
        auto& reward = card.AddComponent<Meta4Reward>();
        reward.lockIcon = &engine::GameObject::Create("lockIcon", &card);
        reward.takeButton = &engine::GameObject::Create("takeButton", &card).AddComponent<ButtonText>();
        scroll.rewards[i] = &reward;
    }
    int taken = 0;
    scroll.Init([&taken] { ++taken; });
    // Per card: 'T' taken, 'G' target, 'R' ready to take, 'L' locked.
    for (const auto& [state, cards] : std::vector<std::pair<Meta4State, std::string>>{{Meta4State::Intro, "GLLLL"},
             {Meta4State::Task1Active, "RLLLL"}, {Meta4State::Task2Intro, "TGLLL"}, {Meta4State::Task3Reward, "TTRLL"},
             {Meta4State::Task4End, "TTTTG"}, {Meta4State::Ended, "TTTTT"}}) {
        scroll.ShowState(state);
        // A taken card and the target look the same to these checks, with no lock, button or hand.
        // For TTRLL, cards 0 and 1 show nothing, card 2 has button and hand, and cards 3 and 4
        // have the lock.
        for (int i = 0; i < Meta4RewardScroll::REWARD_COUNT; ++i) {
            const Meta4Reward& card = *scroll.rewards[i];
            EXPECT_EQ(card.lockIcon->ActiveSelf(), cards[i] == 'L') << static_cast<int>(state) << " card " << i;
            EXPECT_EQ(card.takeButton->GetGameObject().ActiveSelf(), cards[i] == 'R') << static_cast<int>(state) << " card " << i;
            // The hand has to go when a card stops being ready: card 0 has one in Task1Active and
            // none in Task2Intro.
            EXPECT_EQ(card.Hand() != nullptr, cards[i] == 'R') << static_cast<int>(state) << " card " << i;
            if (card.Hand() != nullptr) {
                // On the row, the hand reaching past the card is drawn over the next one.
                EXPECT_EQ(card.Hand()->GetGameObject().Parent(), &root) << static_cast<int>(state) << " card " << i;
            }
        }
    }
    // The loop ended with all cards taken, so the state goes back to make card 2 ready once more.
    // Drawing it again must not subscribe the action a second time, or the click would count
    // twice.
    scroll.ShowState(Meta4State::Task3Reward);
    scroll.rewards[2]->takeButton->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(taken, 1) << "one take per click, however often the cards were drawn";
    // A number that is no known state throws instead of leaving the cards in some arbitrary state.
    EXPECT_THROW(scroll.ShowState(static_cast<Meta4State>(35)), std::out_of_range);
}

TEST_F(Meta4PartsTest, LockedTabsIgnoreEverySwitch)
{
    engine::GameObject& root = engine::GameObject::Create("tabs", Canvas);
    auto& tabs = root.AddComponent<Meta4Tabs>();
    tabs.campScreen = &engine::GameObject::Create("campScreen", &root);
    tabs.rewardScreen = &engine::GameObject::Create("rewardScreen", &root);
    tabs.Init(true);
    tabs.ActivateTab(true);
    EXPECT_TRUE(tabs.campScreen->ActiveSelf());
    EXPECT_FALSE(tabs.rewardScreen->ActiveSelf());
    // While locked, a switch is dropped without an error and the camp tab stays.
    tabs.LockButtons();
    tabs.ActivateTab(false);
    EXPECT_TRUE(tabs.IsCampTab()) << "locked";
    tabs.UnlockButton();
    // The same call now succeeds, so it was the lock and not the argument that held the tab.
    tabs.ActivateTab(false);
    EXPECT_FALSE(tabs.IsCampTab());
    EXPECT_TRUE(tabs.rewardScreen->ActiveSelf());
}

} // namespace
