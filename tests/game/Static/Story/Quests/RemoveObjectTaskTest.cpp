// A crash task ends once its object is removed, then runs its own children.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {

// A crash task is run against an object placed on the island, and the object's removal is then
// announced over the event bus the task listens to. The second test takes the bus away first, to
// check that a waiting task can still be destroyed.
class RemoveObjectTaskTest : public test::StoryTaskFixture {
protected:
    RemoveObjectTaskTest() { DefineStory(930, "obstacle"); }
};

TEST_F(RemoveObjectTaskTest, TheTaskEndsWhenItsObjectIsRemovedAndItsChildrenHaveRun)
{
    ASSERT_TRUE(LoadIsland("[1,930,3,4]"));
    LocationTask& task = TaskOf(R"({"type": "crash", "obj": 1, "act": [{"type": "vibrate"}]})");
    const engine::Promise<void> run = task.Run();
    EXPECT_TRUE(run.IsPending());
    const auto object = Island()[1];
    // The flag is set before the event goes out, so a listener looking at the object already finds
    // it removed.
    object->IsRemoved = true;
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    EXPECT_TRUE(run.IsResolved());
    EXPECT_TRUE(task.Actions[0]->IsDisposed) << "the child ran";
    // An object that is not on the island counts as removed, so the task does not wait for an
    // event that could never come.
    EXPECT_TRUE(TaskOf(R"({"type": "crash", "obj": 77})").Run().IsResolved()) << "no such object";
}

TEST_F(RemoveObjectTaskTest, ATaskStillWaitingGoesQuietlyOnceTheEventBusIsGone)
{
    ASSERT_TRUE(LoadIsland("[1,930,3,4]"));
    const engine::Promise<void> run = TaskOf(R"({"type": "crash", "obj": 1})").Run();
    ASSERT_TRUE(run.IsPending());
    ASSERT_NE(EventController::Instance(), nullptr);
    // The order matters: the bus goes while the task is still waiting, then the quests are dropped
    // and the task with them. The bus is created again at the end because later tests in the
    // process need one.
    engine::Object::DestroyImmediate(EventController::Instance());
    Quests.reset();
    EventController::Create();
}

} // namespace
