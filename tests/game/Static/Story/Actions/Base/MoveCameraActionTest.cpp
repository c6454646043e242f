// The camera move of a story scene: its defaults, its end by its own timer,
// and a cut-scene skip that puts the camera there and ends the move at once.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs camera moves on a loaded island and watches when their promises resolve. An action keeps to
// the quest it was made for, and setting that quest as the value of AbstractAction::Skip() ends
// its running move. A move that is not skipped ends by its own timer, which the tests reach by
// counting frames.
class MoveCameraActionTest : public test::StoryTaskFixture {
protected:
    std::shared_ptr<AbstractAction> Action(const std::string& node) const
    {
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(node)), &_quest);
    }
    IsoViewPort& Camera() const { return *Game::Map()->ViewPort; }

    LocationQuest _quest;
};

TEST_F(MoveCameraActionTest, TheMoveEndsWithItsTimerOrAtOnceWhenTheSceneIsSkipped)
{
    ASSERT_TRUE(LoadIsland());
    const auto move = Action(R"({"type": "mv_cam", "params": ["10", "12"]})");
    const engine::Promise<void> run = move->Run();
    Frames(15);
    EXPECT_TRUE(run.IsPending()) << "0.3 s of the default second";
    // The skip acts inside SetValue: the promise is resolved and the camera stands at cell 10, 12
    // with no further frame.
    AbstractAction::Skip().SetValue(&_quest);
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(Camera().CenterPoint(), (IsoCell{10, 12}));
    // Cleared so that the next move of the same quest does not start in a skipped scene, and so
    // that the static value does not outlive _quest.
    AbstractAction::Skip().SetValue(nullptr);

    const auto timed = Action(R"({"type": "mv_cam", "params": ["6", "6", "1", "0.5"]})")->Run();
    // At 0.02 s a frame, 20 frames make 0.4 s, short of the 0.5 s asked for; the six that follow
    // make 0.52 s and pass it.
    Frames(20);
    EXPECT_TRUE(timed.IsPending());
    Frames(6);
    EXPECT_TRUE(timed.IsResolved()) << "after its 0.5 s";
}

TEST_F(MoveCameraActionTest, AMoveToAMissingObjectEndsAtOnce)
{
    ASSERT_TRUE(LoadIsland());
    EXPECT_TRUE(Action(R"({"type": "mv_cam_obj", "obj": 77})")->Run().IsResolved());
}

} // namespace
