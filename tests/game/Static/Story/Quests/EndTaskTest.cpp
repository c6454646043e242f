// The end task of an island: its countdown and end data, and the bomb
// tutorial setting it marks for the server.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Static/Story/Quests/EndTask.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

namespace {

class EndTaskTest : public test::StoryTaskFixture {};

TEST_F(EndTaskTest, TheTaskReadsItsTimeAndDataEndsAtOnceAndSetsTheBombSetting)
{
    ASSERT_TRUE(LoadIsland());
    auto& task = dynamic_cast<EndTask&>(TaskOf(R"({"type": "task_end", "params": ["30", "open_offer"]})"));
    EXPECT_EQ(task.Time(), 30);
    EXPECT_TRUE(task.NeedOpenOffer());
    EXPECT_TRUE(task.Run().IsResolved());
    EXPECT_EQ(Game::User->Settings->GetInt("sb_t"), 1);

    auto& animal = dynamic_cast<EndTask&>(TaskOf(R"({"type": "task_end", "params": [null, "animal:15"]})"));
    EXPECT_EQ(animal.Time(), 0);
    EXPECT_FALSE(animal.NeedOpenOffer());
    EXPECT_EQ(animal.Serialize()["params"], engine::json::Value::parse(R"(["0", "animal:15"])"));
}

} // namespace
