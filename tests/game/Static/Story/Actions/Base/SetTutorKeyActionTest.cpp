// The tutorial key of a story scene is the player's and the server's.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Static/Story/Actions/Base/SetTutorKeyAction.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs one "set_tt_key" action and follows the key to both places it must reach: the player's
// settings and the queued server command. The action resolves at once, so both can be checked
// without passing a frame.
class SetTutorKeyActionTest : public test::StoryTaskFixture {};

TEST_F(SetTutorKeyActionTest, TheKeyIsStoredAndSentWithTheValueOne)
{
    ASSERT_TRUE(LoadIsland());
    // Loading may queue commands of its own; emptied here, the queue must hold exactly one
    // afterwards.
    Queued.clear();
    const auto quest = std::make_shared<LocationQuest>();
    const auto action = AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(
                                                     R"({"type": "set_tt_key", "params": ["est_hp_unlock"]})")),
        quest.get());
    EXPECT_TRUE(action->Run().IsResolved());
    // Asked through the action's constant, which ties that constant to the literal key used in the
    // JSON.
    EXPECT_TRUE(Game::User->Settings->WasTutor(std::string(SetTutorKeyAction::HELICOPTER_UNLOCK)));
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "flash");
    EXPECT_EQ(Queued[0]["sett"]["est_hp_unlock"], 1) << Queued[0].dump();
}

} // namespace
