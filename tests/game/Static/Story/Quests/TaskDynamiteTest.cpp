// The bomb task: the story bomb setting, and its end on the blow once the
// hand over the HUD's dynamite button is there.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/Editor/StoryDynamiteController.h"
#include "Tutors/TutorHand.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "UI/HUD/HUD.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// The tests run a bomb task and step through time frame by frame; 100 frames make 2 seconds, so a
// frame is 0.02 s. After a blow or a delay they check whether the task's promise is still pending
// and whether the tutorial hand hangs on the HUD's button. A test that needs the hand calls
// HudWithDynamiteButton before running the task.
class TaskDynamiteTest : public test::StoryTaskFixture {
protected:
    // The HUD is a process-wide pointer, so it is cleared to keep a later test from finding this
    // test's button.
    ~TaskDynamiteTest() override { Game::HUD = {}; }

    // A HUD whose content holds the dynamite button.
    engine::GameObject& HudWithDynamiteButton()
    {
        auto& hudObject = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(hudObject);
        HUD& hud = hudObject.AddComponent<HUD>();
        // The template has to be in place before HudInit, which builds the content from it; the
        // child's name is what ties it to the btnDynamite field.
        hud.contentTemplate = engine::Template(std::string(HUD::CONTENT_PATH),
            [](engine::GameObject& root) { engine::RectTransform::Ensure(engine::GameObject::Create("btnDynamite", &root)); });
        Game::HUD = &hud;
        hud.HudInit();
        Frame();
        return *hud.Content->btnDynamite;
    }
};

TEST_F(TaskDynamiteTest, TheTaskMarksTheBombSettingAndABlowEndsItOnlyOnceTheHandHasAppeared)
{
    ASSERT_TRUE(LoadIsland());
    LocationTask& task = TaskOf(R"({"type": "bomb"})");
    const engine::Promise<void> run = task.Run();
    // The setting is written as soon as the task runs, before any blow.
    EXPECT_EQ(Game::User->Settings->GetInt("sb_t"), 1);
    auto* dynamite = dynamic_cast<StoryDynamiteController*>(Game::Map()->Editor.get());
    ASSERT_NE(dynamite, nullptr);
    dynamite->OnBlow.Invoke();
    Frames(100);
    EXPECT_TRUE(run.IsPending()) << "2 s: no hand yet";
    // Now 200 frames, or 4 s, have passed. That is beyond the 3 s after which the hand would show,
    // so its absence comes from the missing button and not from the delay.
    Frames(100);
    EXPECT_TRUE(run.IsPending()) << "without the HUD's dynamite button no hand appears";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    task.Dispose();
}

TEST_F(TaskDynamiteTest, TheHandShowsOverTheDynamiteButtonAfterThreeSecondsAndClosesOnDispose)
{
    ASSERT_TRUE(LoadIsland());
    engine::GameObject& button = HudWithDynamiteButton();
    LocationTask& task = TaskOf(R"({"type": "bomb"})");
    const engine::Promise<void> run = task.Run();
    // 145 frames of 0.02 s are 2.9 s; the 5 frames after the check bring it to exactly 3 s.
    Frames(145);
    EXPECT_EQ(button.GetComponentInChildren<TutorHand>(), nullptr) << "2.9 s";
    Frames(5);
    TutorHand* hand = button.GetComponentInChildren<TutorHand>();
    ASSERT_NE(hand, nullptr) << "3 s";
    // Another 4 s would be time enough for a timer still running to open a second hand.
    Frames(200);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << "the timer is released once the hand is there";
    task.Dispose();
    EXPECT_TRUE(hand->IsClosing());
}

TEST_F(TaskDynamiteTest, ATaskDroppedWhileItsRunIsPendingIsFreed)
{
    ASSERT_TRUE(LoadIsland());
    // Only a weak pointer is kept, and the lock on the next line lasts for that one statement, so
    // the test itself does not keep the task alive.
    const std::weak_ptr<AbstractAction> task = TaskOf(R"({"type": "bomb"})").shared_from_this();
    const engine::Promise<void> run = task.lock()->Run();
    Quests.reset();
    // The promise is still held here, so expiry shows that neither a pending run nor the task's
    // own waiting owns the task.
    EXPECT_TRUE(task.expired());
    // These 4 s pass the moment the hand was due, so a timer left behind would act on a freed task
    // here.
    Frames(200);
    EXPECT_TRUE(run.IsPending());
}

} // namespace

