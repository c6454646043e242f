// The development server's rules for the quest progress of story islands and
// the party map, and of the two estates, over the wire: each task and quest is
// completed once.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace devserver_wire;

using DevServerStoryQuestTest = DevServerMapTest;

TEST_F(DevServerStoryQuestTest, AnEndTaskThenItsQuestAreRecordedAndAnsweredWithTheMapsProgress)
{
    // "qt" maps a quest id to the list of its completed tasks, and "q" lists completed quests.
    // Ending a task fills only the first: quest 5 gets task 52 while "q" stays empty.
    const Json task = Command("story_task_end", {{"id", 101}, {"quest_id", 5}, {"task_id", 52}});
    ASSERT_FALSE(task.contains("error")) << task.dump();
    EXPECT_EQ(Changed(task)["maps"]["101"]["quests"], Json::parse(R"({"q": [], "qt": {"5": [52]}})"));

    // Ending the quest adds its id to "q" and keeps its task list, so the finished tasks remain on
    // record.
    const Json quest = Command("story_quest_end", {{"id", 101}, {"quest_id", 5}});
    ASSERT_FALSE(quest.contains("error")) << quest.dump();
    EXPECT_EQ(Changed(quest)["maps"]["101"]["quests"], Json::parse(R"({"q": [5], "qt": {"5": [52]}})"));
    EXPECT_EQ(Record()["maps"]["101"]["quests"]["q"], Json::array({5}));

    // Quest 5 has just been completed on island 101. The party map accepts the same number,
    // because progress is stored under the map's id.
    const Json party = Command("story_quest_end", {{"id", 3000}, {"quest_id", 5}});
    ASSERT_FALSE(party.contains("error")) << party.dump();
    EXPECT_EQ(Changed(party)["maps"]["3000"]["quests"]["q"], Json::array({5})) << "each map keeps its own";
}

// The estates keep their quests under their own commands, which no story map answers.
TEST_F(DevServerStoryQuestTest, TheEstatesCommandsRecordTheEstatesQuests)
{
    const Json task = Command("estate2_task_end", {{"id", 4000}, {"quest_id", 2}, {"task_id", 21}});
    ASSERT_FALSE(task.contains("error")) << task.dump();
    EXPECT_EQ(Changed(task)["maps"]["4000"]["quests"]["qt"], Json::parse(R"({"2": [21]})"));
    // Quest 1 is completed although the task recorded above belongs to quest 2; the server accepts
    // it with no task of quest 1 on record.
    const Json quest = Command("estate2_quest_end", {{"id", 4000}, {"quest_id", 1}});
    ASSERT_FALSE(quest.contains("error")) << quest.dump();
    EXPECT_EQ(Record()["maps"]["4000"]["quests"]["q"], Json::array({1})) << "saved";

    // The other estate, area 2000, goes through the same two steps with the commands that lack the
    // "2". The task has to come first, since a completed quest takes no more tasks.
    ASSERT_FALSE(Command("estate_task_end", {{"id", 2000}, {"quest_id", 7}, {"task_id", 1}}).contains("error"));
    ASSERT_FALSE(Command("estate_quest_end", {{"id", 2000}, {"quest_id", 7}}).contains("error"));
    EXPECT_EQ(Record()["maps"]["2000"]["quests"], Json::parse(R"({"q": [7], "qt": {"7": [1]}})"));

    // The snapshot is taken after the accepted commands, so it holds quest 1 as completed, which
    // the second refusal below needs.
    const Json before = Record()["maps"];
    EXPECT_TRUE(Command("estate_quest_end", {{"id", 101}, {"quest_id", 8}}).contains("error")) << "a story island";
    EXPECT_TRUE(Command("estate2_quest_end", {{"id", 4000}, {"quest_id", 1}}).contains("error")) << "done already";
    EXPECT_EQ(Record()["maps"], before);
}

// The island's quest 5 rewards 40 coins.
class DevServerStoryQuestRewardTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "island_101.json", [](Json& island) {
            // The reward entry names its item under "i", unlike the "id" used for item lists
            // elsewhere. The quest has no tasks, so it can be ended straight away.
            island["quests"]["5"] = Json::parse(R"({"id": 5, "rwrd": [{"i": 1, "cnt": 40}], "tasks": []})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerStoryQuestRewardTest, ACompletedQuestPaysItsRewardOnceAndLeavesTheCountsToTheClient)
{
    const int coins = Record()["items"]["1"].get<int>();
    const Json quest = Command("story_quest_end", {{"id", 101}, {"quest_id", 5}});
    ASSERT_FALSE(quest.contains("error")) << quest.dump();
    // The stored count and the reply part ways here: the record already holds the 40 coins, but
    // the reply leaves "items" out. Sending the new total too would let the client, which adds the
    // reward itself, show it twice.
    EXPECT_EQ(Record()["items"]["1"], coins + 40);
    EXPECT_FALSE(Changed(quest).contains("items")) << "the client adds the reward as the player takes it";

    EXPECT_TRUE(Command("story_quest_end", {{"id", 101}, {"quest_id", 5}}).contains("error"));
    // The second command is refused and the coins stay 40 above the start, not 80.
    EXPECT_EQ(Record()["items"]["1"], coins + 40);
}

TEST_F(DevServerStoryQuestTest, RefusalsChangeNothing)
{
    // These two accepted commands set up the repeats: task 51 is done in quest 5, which stays
    // open, and quest 6 is completed with no task recorded.
    ASSERT_FALSE(Command("story_task_end", {{"id", 101}, {"quest_id", 5}, {"task_id", 51}}).contains("error"));
    ASSERT_FALSE(Command("story_quest_end", {{"id", 101}, {"quest_id", 6}}).contains("error"));
    const Json before = Record()["maps"];

    // The first three requests fail on what was recorded above. The others fail on the area, which
    // must be one that the story commands serve, or on an id that is missing or negative.
    const std::vector<std::pair<const char*, std::pair<const char*, Json>>> refused = {
        {"the same task again", {"story_task_end", {{"id", 101}, {"quest_id", 5}, {"task_id", 51}}}},
        {"a task of a completed quest", {"story_task_end", {{"id", 101}, {"quest_id", 6}, {"task_id", 61}}}},
        {"the same quest again", {"story_quest_end", {{"id", 101}, {"quest_id", 6}}}},
        {"the farm", {"story_quest_end", {{"id", 1}, {"quest_id", 7}}}},
        {"an estate", {"story_task_end", {{"id", 2000}, {"quest_id", 7}, {"task_id", 1}}}},
        {"an unknown area", {"story_quest_end", {{"id", 555}, {"quest_id", 7}}}},
        {"no task id", {"story_task_end", {{"id", 101}, {"quest_id", 7}}}},
        {"a negative quest id", {"story_quest_end", {{"id", 101}, {"quest_id", -7}}}},
    };
    for (const auto& [name, command] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command(command.first, command.second).contains("error"));
    }
    // One comparison covers all the refusals, so a difference here shows that some request wrote
    // progress but not which one.
    EXPECT_EQ(Record()["maps"], before);
}

} // namespace
