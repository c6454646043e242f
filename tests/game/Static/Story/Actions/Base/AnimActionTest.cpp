// The story animation on a map object: a number of plays that replaces what
// is queued, no plays that waits behind it, the last frame kept, and a skip
// that lets the chain go on.

#include "game/Map/Components/QueueAnimations.h"
#include "game/Map/MapSceneFixture.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class AnimActionTest : public test::MapSceneFixture {
protected:
    AnimActionTest()
    {
        // The skip is static and shared by all actions, so one left by another test would end
        // these animations at once.
        AbstractAction::ResetStatics();
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        // EXPECT and not ASSERT, because a constructor cannot use the fatal form, which returns
        // from the function.
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        Animations = &Shown(1).GetGameObject().AddComponent<test::QueueAnimations>();
        Queue = &Shown(1).AddMapComponent<MapObjectAnimQueueComponent>().Init(Animations);
        Queue->SetIdleAnim("idle");
        // Drops whatever the setup played, so the lists below start with the test's own
        // animations.
        Animations->Played.clear();
    }
    ~AnimActionTest() override { AbstractAction::ResetStatics(); }

    // The params are texts: first the animation, then the number of plays, where 0 means waiting
    // in the queue, and in fourth place a 1 to keep the last frame.
    std::shared_ptr<AbstractAction> Anim(const std::string& params) const
    {
        return AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "anim", "obj": 1, "params": )" + params + "}")),
            Quest.get());
    }

    // Plain pointers to components that the map object owns; they are valid only while object 1 is
    // on the map.
    test::QueueAnimations* Animations = nullptr;
    MapObjectAnimQueueComponent* Queue = nullptr;
    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(AnimActionTest, PlaysReplaceTheQueueAndTheIdleFollowsUnlessTheLastFrameIsKept)
{
    const engine::Promise<void> queued = Queue->PlayAnim("wave", false, true, false);
    // Held in a local so that the action lives until its promise resolves.
    const auto action = Anim(R"(["jump", "3"])");
    const engine::Promise<void> run = action->Run();
    EXPECT_FALSE(queued.IsPending()) << "the queue was emptied";
    // Each Complete ends one play; the promise stays pending through the first two and resolves
    // with the third, after which the idle takes over.
    for (int play = 0; play < 3; ++play) {
        EXPECT_TRUE(run.IsPending()) << play;
        Animations->Complete();
    }
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(Animations->Played, (std::vector<std::string>{"wave", "jump", "jump", "jump", "idle loop"}));

    Animations->Played.clear();
    const auto kept = Anim(R"(["bow", "1", "", "1"])");
    const engine::Promise<void> keptRun = kept->Run();
    Animations->Complete();
    EXPECT_TRUE(keptRun.IsResolved());
    EXPECT_EQ(Animations->Played, std::vector<std::string>{"bow"}) << "stays on the last frame";
}

TEST_F(AnimActionTest, NoPlaysWaitsBehindTheQueueAndASkipEndsTheWait)
{
    Queue->PlayAnim("wave", false, true, false);
    // With 0 plays the action does not empty the queue: "jump" starts only once "wave" has
    // completed, and the promise waits for it.
    const auto action = Anim(R"(["jump", "0"])");
    const engine::Promise<void> run = action->Run();
    EXPECT_EQ(Animations->Played, std::vector<std::string>{"wave"});
    Animations->Complete();
    EXPECT_TRUE(run.IsPending());
    EXPECT_EQ(Animations->Played, (std::vector<std::string>{"wave", "jump"}));
    // The skip names the quest being skipped, and this action was built for that quest.
    AbstractAction::Skip().SetValue(Quest.get());
    EXPECT_TRUE(run.IsResolved()) << "the skip ends the wait and leaves the animation to the queue";

    // The skip is still set, so the action resolves on Run without a single Complete.
    const auto skipped = Anim(R"(["jump", "2"])");
    EXPECT_TRUE(skipped->Run().IsResolved());
    EXPECT_EQ(Animations->Played.back(), "idle loop") << "a skipped scene returns the object to its idle";
    // Clears the skip while the quest it points to still exists.
    AbstractAction::Skip().SetValue(nullptr);
}

} // namespace
