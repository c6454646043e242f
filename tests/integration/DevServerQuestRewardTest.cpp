// The development server's farm quests on the sample player: quest 1 (one task,
// chicken feed twice) pays coins 100 and experience 20, quest 2 (one car
// order) pays crystals 5, or coins 200 with its advert. A reward goes out only
// once, and only when the quest's tasks are complete; the tests' control
// endpoint moves a task.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int COINS = 1;
constexpr int CRYSTALS = 2;
constexpr int EXP = 3;

class DevServerQuestRewardTest : public DevServerMapTest {
protected:
    static int Held(const Json& record, int itemId) { return record["items"].value(std::to_string(itemId), 0); }
    HttpResult Progress(int quest, int task, int progress)
    {
        return Control("quest_progress", {{"uid", Player.Uid}, {"quest", quest}, {"task", task}, {"progress", progress}});
    }
};

TEST_F(DevServerQuestRewardTest, ACompleteQuestPaysOnceAndItsAdvertPaysItsOwnReward)
{
    EXPECT_TRUE(Command("questrwrd2", {{"id", 1}}).contains("error")) << "its task is not complete";
    ASSERT_EQ(Progress(1, 1, 2).Status, 200u);
    const Json answer = Command("questrwrd2", {{"id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["quests2"]["1"]["end"], true);
    EXPECT_EQ(Held(Changed(answer), COINS), 1600);
    EXPECT_EQ(Held(Changed(answer), EXP), 160);
    EXPECT_TRUE(Command("questrwrd2", {{"id", 1}}).contains("error")) << "the reward is taken";
    EXPECT_EQ(Held(Record(), COINS), 1600);

    ASSERT_EQ(Progress(2, 1, 1).Status, 200u);
    const Json advert = Command("questrwrd2", {{"id", 2}, {"adp_id", 14}, {"stm", 1}, {"tp", 1}});
    ASSERT_FALSE(advert.contains("error")) << advert.dump();
    EXPECT_EQ(Held(Changed(advert), COINS), 1800);
    EXPECT_EQ(Held(Changed(advert), CRYSTALS), 25) << "the advert reward stands in for the plain one";
    EXPECT_TRUE(Record()["quests2"]["2"]["end"].get<bool>());

    EXPECT_TRUE(Command("questrwrd2", {{"id", 404}}).contains("error"));
}

TEST_F(DevServerQuestRewardTest, TheProgressEndpointRefusesAnUnknownPlayerOrTask)
{
    EXPECT_EQ(Control("quest_progress", {{"uid", "nobody"}, {"quest", 1}, {"task", 1}, {"progress", 2}}).Status, 400u);
    EXPECT_EQ(Progress(1, 9, 2).Status, 400u);
    EXPECT_EQ(Progress(404, 1, 2).Status, 400u);
    EXPECT_EQ(Record()["quests2"]["1"]["tsk"]["1"]["prg"], 0);
}

} // namespace
