// The workshop window on the game's window controller with the data folder's
// templates: a waiting reward holds the window until it is taken, an intro
// plays once per saved step, and the follow-ups that wait for a map object
// stop listening after the first one.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"
#include "UI/Screens/StoryOffers/StoryOfferWorkshopRewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Tests that loop over cases count up from this id before use, so their offers get 8, 9 and so on.
constexpr int OFFER = 7;

// Puts a workshop offer into the player's data and reads the window's texts back. What the window
// shows follows from two inputs, the task statuses and the tutorial step saved in the settings, so
// most tests here set both before opening it.
class StoryOfferMeta1WindowTest : public test::StoryOfferWindowFixture {
protected:
    // The workshop with these task statuses, in id order from 1.
    std::shared_ptr<UserStoryOfferMeta1> Workshop(const std::vector<std::string>& statuses, int id = OFFER)
    {
        return PutOffer<UserStoryOfferMeta1>(id, "master", Tasks(statuses));
    }
    // The step is compared with the next task to decide whether an intro is still due, so it has
    // to be set before the window opens.
    static void SetStep(int step) { Game::User->Settings->SetMeta1TutorStep(step); }
    static std::string Info(const StoryOfferMeta1Window& window)
    {
        return window.InfoLabel().Get() != nullptr ? window.InfoLabel()->GetText() : "<none>";
    }
    // Covers two gaps, no button and a button without a text, before the text is read.
    static std::string GotoText(const StoryOfferMeta1Window& window)
    {
        ButtonText* button = window.GotoButton();
        return button != nullptr && button->text.Get() != nullptr ? button->text->GetText() : "<none>";
    }
    void CloseAll() { CloseOpen<StoryOfferMeta1Window, StoryOfferWorkshopRewardWindow>(); }
};

TEST_F(StoryOfferMeta1WindowTest, AWaitingRewardHoldsTheWindowUntilTakenThenShowsThePopUp)
{
    // Step 2 means that the intro of task 2 has been seen, so no lines play over the window.
    SetStep(2);
    // Task 1 is taken, task 2 is done with its reward waiting, and task 3 has not been reached.
    // The "active" status is what makes the button offer the reward.
    auto offer = Workshop({"end", "active", "wait"});
    ASSERT_NE(offer, nullptr);
    StoryOfferMeta1Window* window = StoryOfferMeta1Window::Of();
    ASSERT_NE(window, nullptr);
    Frames(10);
    EXPECT_EQ(window->Offer(), offer.get());
    EXPECT_NE(GotoText(*window).find("take_it"), std::string::npos) << GotoText(*window);
    EXPECT_NE(Info(*window).find("meta1_task2_info2"), std::string::npos) << Info(*window);
    EXPECT_NE(window->Hand(), nullptr) << "a hand on the button";
    EXPECT_EQ(window->LastRoomAnimation, "st_4");

    window->Close();
    Frames(3);
    // Compares with the same pointer, so a window that had closed and been opened again would not
    // pass.
    ASSERT_EQ(Windows->GetOpenWindow<StoryOfferMeta1Window>(), window) << "not closed while the reward waits";

    // Fires the button's click stream directly, with no pointer or layout involved. Taking the
    // reward is what releases the close lock tested above.
    window->GotoButton()->onClick().OnNext(engine::Unit{});
    Frames(5);
    // The window is gone from here on, so the checks that follow go through the offer and the
    // reward window and not through the old pointer.
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta1Window>(), nullptr);
    // The task must be complete in the player's data straight away, with one action queued for it.
    EXPECT_TRUE(offer->GetTaskById(2).IsComplete());
    EXPECT_EQ(QueuedCount("story_action_task_end"), 1);
    StoryOfferWorkshopRewardWindow* reward = Windows->GetOpenWindow<StoryOfferWorkshopRewardWindow>();
    ASSERT_NE(reward, nullptr) << "the reward pop-up follows";
    ASSERT_NE(reward->Title().Get(), nullptr);
    EXPECT_NE(reward->Title()->GetText().find("meta1_item2_title"), std::string::npos) << reward->Title()->GetText();
    // Rewards are numbered like their tasks, so taking task 2 must show picture 2.
    EXPECT_EQ(reward->ImagePath, offer->GetRewardImagePath(2));
    CloseAll();
}

// The HUD's icon opens the window through the offer, which must fill it as the window's own opener does.
TEST_F(StoryOfferMeta1WindowTest, TheOffersOpenerFillsTheWindow)
{
    SetStep(2);
    auto offer = Workshop({"end", "active", "wait"});
    ASSERT_NE(offer, nullptr);
    offer->TryOpenWindow(std::nullopt);
    Frames(10);
    StoryOfferMeta1Window* window = Windows->GetOpenWindow<StoryOfferMeta1Window>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Offer(), offer.get());
    EXPECT_NE(GotoText(*window).find("take_it"), std::string::npos) << GotoText(*window);
    EXPECT_NE(Info(*window).find("meta1_task2_info2"), std::string::npos) << Info(*window);
    // Without the room's art each reward's tile names its reward.
    for (int reward = 1; reward <= 6; ++reward) {
        const std::string name = "reward" + std::to_string(reward);
        // The tiles are found by node name, reward1 to reward6, so a renamed node in the template
        // fails here with its name in the message.
        engine::GameObject* anchor = WindowLayout::Node(window->GetGameObject(), name);
        ASSERT_NE(anchor, nullptr) << name;
        const std::optional<engine::Sprite>& sprite = anchor->GetComponent<engine::Image>()->GetSprite();
        ASSERT_TRUE(sprite.has_value()) << name;
        // The label is carried inside the sprite's path and is parsed back out of it. The tile
        // reward3, for example, must name meta1_item3_title, which catches tiles filled in the
        // wrong order.
        const auto standIn = engine::SpriteStandIn::FromPath(sprite->PicturePath);
        ASSERT_TRUE(standIn.has_value()) << name;
        EXPECT_NE(standIn->Label.find("meta1_item" + std::to_string(reward) + "_title"), std::string::npos) << standIn->Label;
    }
    CloseAll();
}

TEST_F(StoryOfferMeta1WindowTest, TheNextTasksIntroPlaysOnceThenTheIslandState)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        int Step;
        bool Said; // lines on the first opening
        int StepAfter;
        std::string Info; // on the second opening
    };
    // In the first two rows the saved step is one behind the next task, so its intro plays and the
    // step moves up: 1 to 2 before task 2, 4 to 5 before task 5. In the last row the step is
    // already 2, so nothing is said and it stays.
    const std::vector<Case> cases = {
        {"after task 1", {"end", "wait", "wait", "wait", "wait", "wait"}, 1, true, 2, "meta1_task2_info1"},
        {"after task 4", {"end", "end", "end", "end", "wait", "wait"}, 4, true, 5, "meta1_task5_info1"},
        {"already seen", {"end", "wait", "wait", "wait", "wait", "wait"}, 2, false, 2, "meta1_task2_info1"},
    };
    int id = OFFER;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        SetStep(test.Step);
        // Each case uses a new offer id, so the offer of the case before would stay in the list
        // beside the new one if it were not cleared.
        Game::User->Offers->All.clear();
        auto offer = Workshop(test.Statuses, ++id);
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(StoryOfferMeta1Window::Of(), nullptr);
        // DismissLines closes the dialogue and returns what was said; an empty result means that
        // no intro played. It runs before the step is read, so the intro is over by then.
        EXPECT_EQ(!DismissLines().empty(), test.Said);
        EXPECT_EQ(Game::User->Settings->Meta1TutorStep(), test.StepAfter);
        CloseAll();

        // The offer is unchanged between the two openings, so the saved step alone keeps the intro
        // from playing again.
        StoryOfferMeta1Window* again = StoryOfferMeta1Window::Of();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(DismissLines().empty()) << "no intro the second time";
        EXPECT_NE(Info(*again).find(test.Info), std::string::npos) << Info(*again);
        EXPECT_NE(GotoText(*again).find("go_to"), std::string::npos);
        CloseAll();
    }
}

TEST_F(StoryOfferMeta1WindowTest, TheFinalLookPointsAtTheZooAfterTheLastIntroOrWithEveryTaskTaken)
{
    struct Case {
        const char* Name;
        int Step;
        std::vector<std::string> Statuses;
        bool Said;
        int Ended;
    };
    // In the first row task 6 has no reward to collect: its intro plays and itself ends the task,
    // which queues one action. In the second row everything is taken, so there is nothing to say
    // or send. Both must arrive at the same final look.
    const std::vector<Case> cases = {
        {"the last intro ends task 6", 5, {"end", "end", "end", "end", "end", "wait"}, true, 1},
        {"every task taken: no scene, nothing to end", 6, {"end", "end", "end", "end", "end", "end"}, false, 0},
    };
    int id = OFFER;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        SetStep(test.Step);
        Game::User->Offers->All.clear();
        // Taken as a baseline, so that the action queued by the first case is not counted in the
        // second, which expects 0.
        const int ended = QueuedCount("story_action_task_end");
        auto offer = Workshop(test.Statuses, ++id);
        ASSERT_NE(offer, nullptr);
        StoryOfferMeta1Window* window = StoryOfferMeta1Window::Of();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(!DismissLines().empty(), test.Said);
        EXPECT_EQ(QueuedCount("story_action_task_end") - ended, test.Ended);
        EXPECT_NE(Info(*window).find("meta1_final_info1"), std::string::npos) << Info(*window);
        // The closing room animation is expected in both cases, whether the last intro has just
        // played or was seen long before.
        EXPECT_EQ(window->LastRoomAnimation, "st_14");
        EXPECT_NE(GotoText(*window).find("go_to"), std::string::npos);
        CloseAll();
    }
}

TEST_F(StoryOfferMeta1WindowTest, ATaskWithoutAScenePlaysNothing)
{
    auto offer = Workshop({"wait"});
    ASSERT_NE(offer, nullptr);
    StoryOfferMeta1Window* window = StoryOfferMeta1Window::Of();
    ASSERT_NE(window, nullptr);
    // The tasks run from 1 to 6, so 0 and 7 are the nearest numbers on either side without a
    // scene.
    for (const int task : {0, 7}) {
        bool rejected = false;
        // No frames are stepped before the check, so the promise must be rejected at once. One
        // left pending would fail here too, as a caller would wait on it for good.
        window->TaskIntro(task).Done([] {}, [&rejected](const std::exception_ptr&) { rejected = true; });
        EXPECT_TRUE(rejected) << task;
    }
    EXPECT_TRUE(DismissLines().empty());
    CloseAll();
}

TEST_F(StoryOfferMeta1WindowTest, AWaitingFollowUpStopsListeningAfterItsObject)
{
    struct Case {
        const char* Name;
        int Task;
        // These are factories and not finished objects, because the awaited object is sent twice
        // and each event should carry a new one.
        std::function<std::shared_ptr<UserMapObject>()> Other, Awaited;
    };
    // Builds an entity with nothing but its model id, which is all these cases need to tell the
    // objects apart besides their class.
    auto entity = [](const std::string& model) { return Entity::EntityBuilder().SetModelId(model).Build(); };
    // The wrong object for task 2 is the zoo car, the very one that task 6 waits for, so a
    // follow-up that reacted to any building of the event would be caught. The right one for task
    // 2 is a pet production object.
    const std::vector<Case> cases = {
        {"the pet building of task 2", 2, [&] { return std::make_shared<UserMapObject>(1, entity("zoo_car"), nullptr); },
            [&] { return std::make_shared<UserMapObjectProductionPet>(2, entity("panda"), nullptr); }},
        {"the zoo car of task 6", 6, [&] { return std::make_shared<UserMapObject>(3, entity("tree"), nullptr); },
            [&] { return std::make_shared<UserMapObject>(4, entity("zoo_car"), nullptr); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The count is static and shared by all windows, so the checks are made against its value
        // at the start of the case and not against 0.
        const int before = StoryOfferMeta1Window::WaitingFollowUps();
        // The awaited object is not on the map, so the follow-up cannot run now and starts
        // listening for map object updates, which adds one to the count.
        StoryOfferMeta1Window::TutorAfterReward(test.Task);
        EXPECT_EQ(StoryOfferMeta1Window::WaitingFollowUps(), before + 1) << "no such object on the map yet";
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(test.Other()));
        EXPECT_EQ(StoryOfferMeta1Window::WaitingFollowUps(), before + 1) << "another object";
        // The matching object ends the wait within the event itself: the count is back before a
        // frame has passed.
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(test.Awaited()));
        EXPECT_EQ(StoryOfferMeta1Window::WaitingFollowUps(), before);
        // A second matching event must find no listener. The count has to stay at its starting
        // value and not drop below it, also after a few frames for any work that was put off.
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(test.Awaited()));
        Frames(3);
        EXPECT_EQ(StoryOfferMeta1Window::WaitingFollowUps(), before) << "gone after the first";
    }
}

} // namespace
