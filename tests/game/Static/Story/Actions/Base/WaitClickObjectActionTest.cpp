// The wait for a tap: the object takes taps through its lock keys while the
// chain waits, and no longer once it was tapped.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the "click" action on an object of a loaded island and taps that object directly. While the
// action waits, the object accepts taps in spite of its lock keys; the tap resolves the promise
// and ends that exception. An object id that is not on the map resolves at once, so a chain is not
// held up by it.
class WaitClickObjectActionTest : public test::StoryTaskFixture {
protected:
    // Story 870 must be defined before the island is loaded, because the island's object list
    // refers to it.
    WaitClickObjectActionTest() { DefineStory(870, "obstacle"); }

    std::shared_ptr<AbstractAction> Click(int objectId) const
    {
        return AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "click", "obj": )" + std::to_string(objectId) + "}")),
            Quest.get());
    }

    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(WaitClickObjectActionTest, ALockedObjectTakesTheWaitedTapAndIsLockedAgainAfterIt)
{
    ASSERT_TRUE(LoadIsland("[1,870,3,4]"));
    MapObject& object = Shown(1);
    // The key makes the object refuse taps, and the check below confirms it; without that, its
    // being open during the wait would show nothing.
    object.AddMapComponent<MapObjectLockKeysComponent>().AddKey("tutor");
    ASSERT_FALSE(object.IsTouchAvailable());

    const auto action = Click(1);
    const engine::Promise<void> run = action->Run();
    EXPECT_TRUE(run.IsPending());
    EXPECT_TRUE(object.IsTouchAvailable()) << "the lock keys are overridden while the chain waits";
    // The promise resolves and the override is lifted inside this call, as no frame passes before
    // the checks.
    object.OnClick();
    EXPECT_TRUE(run.IsResolved());
    EXPECT_FALSE(object.IsTouchAvailable()) << "the keys hold again";

    EXPECT_TRUE(Click(77)->Run().IsResolved()) << "no such object";
}

} // namespace
