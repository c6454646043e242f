// The bomb task: the story bomb setting, and its end on the blow once the
// hand over the HUD's dynamite button is there.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/Editor/StoryDynamiteController.h"
#include "Tutors/TutorHand.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

namespace {

class TaskDynamiteTest : public test::StoryTaskFixture {};

TEST_F(TaskDynamiteTest, TheTaskMarksTheBombSettingAndABlowEndsItOnlyOnceTheHandHasAppeared)
{
    ASSERT_TRUE(LoadIsland());
    LocationTask& task = TaskOf(R"({"type": "bomb"})");
    const engine::Promise<void> run = task.Run();
    EXPECT_EQ(Game::User->Settings->GetInt("sb_t"), 1);
    auto* dynamite = dynamic_cast<StoryDynamiteController*>(Game::Map()->Editor.get());
    ASSERT_NE(dynamite, nullptr);
    dynamite->OnBlow.Invoke();
    Frames(100);
    EXPECT_TRUE(run.IsPending()) << "2 s: no hand yet";
    Frames(100);
    EXPECT_TRUE(run.IsPending()) << "without the HUD's dynamite button no hand appears";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    task.Dispose();
}

} // namespace
