// The story shake: waited for only when asked, ended at once by a skipped
// scene, and left out of a scene being skipped.

#include "game/Map/MapSceneFixture.h"

#include "Map/Effects/ShakeEffect.h"
#include "Static/Story/Actions/Base/ShakeAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs "shake" actions on object 1 of a small farm and compares the action's promise with the
// effect it keeps in its shake member. Whether the promise waits for the effect is up to the
// parameters. Skipping the quest's scene resolves a waiting shake, and one started during the skip
// creates no effect. The skip value is static, so the fixture resets the story statics on both
// ends.
class ShakeActionTest : public test::MapSceneFixture {
protected:
    ShakeActionTest()
    {
        AbstractAction::ResetStatics();
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        // An EXPECT is used because the fatal ASSERT macros return from the function and cannot
        // stand in a constructor.
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }
    ~ShakeActionTest() override { AbstractAction::ResetStatics(); }

    std::shared_ptr<ShakeAction> Shake(const std::string& params) const
    {
        return std::dynamic_pointer_cast<ShakeAction>(AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "shake", "obj": 1, "params": )" + params + "}")),
            Quest.get()));
    }

    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(ShakeActionTest, AWaitedShakeEndsWithItsTimeOrAtOnceWhenTheSceneIsSkipped)
{
    // The second parameter is the count of the effect, here 4, and the last one, "1", makes the
    // action wait.
    const auto waited = Shake(R"(["0.5", "4", "5", "1"])");
    const engine::Promise<void> run = waited->Run();
    EXPECT_TRUE(run.IsPending());
    ASSERT_NE(waited->shake, nullptr);
    EXPECT_EQ(waited->shake->count, 4);
    Frames(30);
    EXPECT_TRUE(run.IsResolved());

    // Five seconds, and no frame passes before the skip, so the promise can resolve only through
    // the skip and not by its time running out.
    const auto skipped = Shake(R"(["5", "10", "5", "1"])");
    const engine::Promise<void> longRun = skipped->Run();
    EXPECT_TRUE(longRun.IsPending());
    AbstractAction::Skip().SetValue(Quest.get());
    EXPECT_TRUE(longRun.IsResolved());

    // The skip is still set from above, which is the state this third shake has to start in.
    const auto inSkippedScene = Shake(R"(["5", "10", "5", "1"])");
    EXPECT_TRUE(inSkippedScene->Run().IsResolved());
    EXPECT_EQ(inSkippedScene->shake, nullptr) << "no shake while a scene is skipped";
    AbstractAction::Skip().SetValue(nullptr);
}

TEST_F(ShakeActionTest, AShakeNotWaitedForCompletesAtOnce)
{
    // With no parameters the action does not wait, but the effect is still created, with a default
    // count of 10.
    const auto shake = Shake(R"([])");
    EXPECT_TRUE(shake->Run().IsResolved());
    ASSERT_NE(shake->shake, nullptr);
    EXPECT_EQ(shake->shake->count, 10);
}

} // namespace
