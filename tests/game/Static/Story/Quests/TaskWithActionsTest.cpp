// Scripted task steps: in turn or all at once, with progress over the
// children done and help at the nearest pending child.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Static/Story/Quests/TaskWithActions.h"

#include <gtest/gtest.h>

namespace {

// The tests build scripted tasks with several children and then act on a child directly, by
// running or disposing it, to see how the task's progress, help target and result follow from its
// children.
class TaskWithActionsTest : public test::StoryTaskFixture {
protected:
    TaskWithActionsTest() { DefineStory(930, "obstacle"); }
};

TEST_F(TaskWithActionsTest, ProgressCountsTheChildrenDoneAndHelpPointsAtTheNearestPendingObject)
{
    ASSERT_TRUE(LoadIsland("[1,930,3,4],[2,930,11,12]"));
    auto& task = dynamic_cast<TaskWithActions&>(
        TaskOf(R"({"type": "tutor", "act": [{"type": "set_hide", "obj": 1}, {"type": "set_hide", "obj": 1}, {"type": "set_show", "obj": 2}]})"));
    EXPECT_EQ(task.Need(), 3);
    EXPECT_EQ(task.Progress(), 0);
    // Object 1 at (3, 4) is nine cells away on each axis and object 2 at (11, 12) only one, so the
    // last child wins over the two before it.
    EXPECT_EQ(task.TaskMapObject(), Game::Map()->GetById(2)) << "object 2 lies next to the player at (12, 13)";
    // The child is run on its own and not through the task, so progress has to be read from the
    // children's state.
    task.Actions[0]->Run();
    EXPECT_EQ(task.Progress(), 1);
    EXPECT_TRUE(task.CanGetHelp());
}

TEST_F(TaskWithActionsTest, AParallelTaskFailsAsSoonAsOneChildFails)
{
    ASSERT_TRUE(LoadIsland());
    LocationTask& task = TaskOf(R"({"type": "async_tutor", "act": [{"type": "timer"}, {"type": "timer"}]})");
    // A disposed child cannot run. The task rejects at once and disposes itself, without waiting
    // for the first timer.
    task.Actions[1]->Dispose();
    EXPECT_TRUE(task.Run().IsRejected());
    EXPECT_TRUE(task.IsDisposed);
}

} // namespace
