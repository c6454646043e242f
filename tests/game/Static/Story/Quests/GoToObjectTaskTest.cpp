// A go-to task ends once its object has come out of the clouds.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"

#include <gtest/gtest.h>

namespace {

// Runs go-to tasks on an island whose objects differ only in having a cloud component. The task
// watches that component's IsAvailable, and an object without one, or no object, leaves nothing to
// wait for.
class GoToObjectTaskTest : public test::StoryTaskFixture {
protected:
    GoToObjectTaskTest() { DefineStory(930, "obstacle"); }
};

TEST_F(GoToObjectTaskTest, TheTaskWaitsForTheCloudsAndEndsAtOnceWithoutThem)
{
    ASSERT_TRUE(LoadIsland("[1,930,3,4],[2,930,5,5]"));
    auto& cloud = Game::Map()->GetById(1)->AddMapComponent<MapObjectUnderCloudComponent>();
    // Must be false before Run, or the task would have nothing to wait for.
    cloud.IsAvailable.SetValue(false);
    LocationTask& task = TaskOf(R"({"type": "go_to", "obj": 1})");
    const engine::Promise<void> run = task.Run();
    EXPECT_TRUE(run.IsPending());
    EXPECT_TRUE(task.CanGetHelp());
    cloud.IsAvailable.SetValue(true);
    EXPECT_TRUE(run.IsResolved());
    EXPECT_TRUE(TaskOf(R"({"type": "go_to", "obj": 2})").Run().IsResolved()) << "no cloud component";
    EXPECT_TRUE(TaskOf(R"({"type": "go_to", "obj": 99})").Run().IsResolved()) << "no object";
}

} // namespace
