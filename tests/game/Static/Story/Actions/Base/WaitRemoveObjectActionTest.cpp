// A story step that waits for its object's removal: at once for an object
// removed already or missing, else on the update that removes it.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Two objects of one story kind go onto an island, crush steps are built for them from JSON with
// the fixture's quest, and the promise that Run returns is checked. The first object is removed
// while its step waits, the second before its step starts, and a third id has no object at all.
constexpr int STUMP = 952;

class WaitRemoveObjectActionTest : public test::StoryTaskFixture {
protected:
    WaitRemoveObjectActionTest() { DefineStory(STUMP, "obstacle"); }

    std::shared_ptr<AbstractAction> Action(int objectId) const
    {
        return AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "crush", "obj": )" + std::to_string(objectId) + "}")), &_quest);
    }

    LocationQuest _quest;
};

TEST_F(WaitRemoveObjectActionTest, TheStepEndsOnceItsObjectIsRemoved)
{
    ASSERT_TRUE(LoadIsland("[1," + std::to_string(STUMP) + ",3,4],[2," + std::to_string(STUMP) + ",6,4]"));
    const auto waiting = Action(1);
    const engine::Promise<void> run = waiting->Run();
    EXPECT_TRUE(run.IsPending());
    const auto object = Island()[1];
    object->IsRemoved = true;
    // The flag is set before the event goes out, so whoever reads the object on this event already
    // finds it removed; the step is expected to end within this call.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    EXPECT_TRUE(run.IsResolved());

    Island()[2]->IsRemoved = true;
    EXPECT_TRUE(Action(2)->Run().IsResolved()) << "removed already";
    EXPECT_TRUE(Action(77)->Run().IsResolved()) << "no such location object";
}

} // namespace
