// Leaving the location: the action waits one frame, so the chain never runs
// on into a map being left, and then hands the change of location over.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GoToAreaActionTest : public test::StoryTaskFixture {};

TEST_F(GoToAreaActionTest, TheActionCompletesOneFrameLater)
{
    ASSERT_TRUE(LoadIsland());
    const auto quest = std::make_shared<LocationQuest>();
    const auto action = AbstractAction::OfAction(
        engine::json::Node(engine::json::Value::parse(R"({"type": "go_to_area", "params": ["1"]})")), quest.get());
    const engine::Promise<void> run = action->Run();
    EXPECT_TRUE(run.IsPending());
    Frames(1);
    EXPECT_TRUE(run.IsResolved());
}

} // namespace
