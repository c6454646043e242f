/*
 * Drives a map's quest component from both sides, with server records passed to Update and
 * completion events raised on its UserQuests, and checks the marks, commands and story calls that
 * follow. The fixture listens to the query manager, so each operation lands in Commands as JSON
 * when it is queued, before any answer. QuestsOn builds a map with its own component, Apply plays
 * the server's part, and CommandLines shortens the JSON into lines to compare.
 * Game::StoryController and Game::User are global, so the constructor fills them before a
 * component is made, and the destructor takes the recorder out again.
 */
#include "game/User/Map/AnsweringMapFixture.h"

#include "Map/Story/StoryController.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Static/Areas/Area.h"
#include "Static/Story/Quests/EndTask.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/UnknownTask.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the end tasks the story goes on from.
class RecordingStoryController : public StoryController {
public:
    void OnEndTaskComplete(UserStory& location, UserTaskLocation& task) override
    {
        // Copies the two ids instead of keeping the references, so the record can be compared
        // whatever happens to the map's objects later.
        Ended.push_back({location.AreaId, task.Id()});
    }

    std::vector<std::pair<int, int>> Ended;
};

// Quest 5 has the plain task 51 and the end task 52; quest 6 has task 61.
std::shared_ptr<LocationQuests> IslandQuests(const UserMap& map)
{
    // The json value is empty, so the two quests added below are the only ones.
    auto quests = std::make_shared<LocationQuests>(&map, engine::json::Value());
    auto five = std::make_shared<LocationQuest>();
    five->Id = 5;
    five->Tasks.push_back(std::make_shared<UnknownTask>());
    five->Tasks.back()->SetId(51);
    // An EndTask, unlike the UnknownTask before it, also ends its quest when it completes on a
    // story map.
    five->Tasks.push_back(std::make_shared<EndTask>());
    five->Tasks.back()->SetId(52);
    quests->Add(five);
    auto six = std::make_shared<LocationQuest>();
    six->Id = 6;
    six->Tasks.push_back(std::make_shared<UnknownTask>());
    six->Tasks.back()->SetId(61);
    quests->Add(six);
    return quests;
}

class UserMapQuestComponentTest : public test::AnsweringMapFixture {
protected:
    UserMapQuestComponentTest()
    {
        // Member initialisers run before this body, so Story already exists here.
        Game::StoryController = Story;
        Game::User->UserStories = std::make_shared<UserStories>();
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            Commands.push_back(op->RequestObject()->Write());
        });
    }

    ~UserMapQuestComponentTest() override
    {
        // The handler writes to Commands through `this`, so the subscription ends before the
        // members are destroyed.
        _queued.Dispose();
        Game::StoryController.reset();
    }

    // A map of its own for an area of `type`, with the island's quests.
    UserMapQuestComponent& QuestsOn(int areaId, int type)
    {
        auto area = std::make_shared<Area>();
        area->Id = areaId;
        area->Type = type;
        // Kept in _maps until the test ends. The vector may move its pointers when it grows, but
        // the maps stay where they are, so a component returned earlier remains valid.
        _maps.push_back(std::make_unique<UserMap>("me", area));
        auto& component = _maps.back()->AddMapComponent<UserMapQuestComponent>();
        // The quests take the map's address, so they can be built only once the map exists.
        component.Init(IslandQuests(*_maps.back()));
        return component;
    }

    static void Apply(UserMapQuestComponent& component, const std::string& quests)
    {
        // The record lives only for this call, so the tests also show that what Update learned
        // outlasts it.
        const ServerUserMap record = MapRecord(R"({"quests":)" + quests + "}");
        component.Update(&record);
    }

    std::vector<std::string> CommandLines() const
    {
        std::vector<std::string> lines;
        for (const auto& command : Commands) {
            std::string line = command.value("action", "");
            // A fixed key order makes the lines independent of the JSON's own order. Absent keys
            // are left out, so a quest end reads "story_quest_end id=101 quest_id=6" with no
            // task_id.
            for (const char* key : {"id", "quest_id", "task_id"}) {
                if (command.contains(key)) {
                    line += " " + std::string(key) + "=" + command[key].dump();
                }
            }
            lines.push_back(line);
        }
        return lines;
    }

    std::shared_ptr<RecordingStoryController> Story = std::make_shared<RecordingStoryController>();
    std::vector<engine::json::Value> Commands;

private:
    std::vector<std::unique_ptr<UserMap>> _maps;
    engine::Disposable _queued;
};

TEST_F(UserMapQuestComponentTest, ServerCompletionsMarkQuestsAndAreNeverSentAgain)
{
    auto& island = QuestsOn(101, 1);
    // "q" lists ended quests and "qt" maps a quest to its finished tasks. Quest 5 is ended
    // although its task 51 was not reported, and task 61 is done while quest 6 stays open.
    Apply(island, R"({"q":[5],"qt":{"6":[61]}})");
    auto& quests = *island.UserQuests;
    EXPECT_TRUE(quests[5]->End());
    EXPECT_FALSE(quests[6]->End());
    EXPECT_TRUE(quests[6]->GetTask(61)->IsRemoved);
    EXPECT_FALSE(quests[5]->GetTask(51)->IsRemoved);

    quests.OnQuestComplete.Invoke(*quests[5]);
    quests.OnTaskComplete.Invoke(*quests[6]->GetTask(61));
    EXPECT_TRUE(Commands.empty()) << "both were reported by the server";

    // The first event marks quest 6 and queues the command; the second finds it ended and queues
    // nothing.
    quests.OnQuestComplete.Invoke(*quests[6]);
    quests.OnQuestComplete.Invoke(*quests[6]);
    EXPECT_EQ(CommandLines(), (std::vector<std::string>{"story_quest_end id=101 quest_id=6"}));
    EXPECT_TRUE(quests[6]->End());
    // A local completion joins the same list as the server's 5, which is how a repeat is
    // recognised whichever side reported first.
    EXPECT_EQ(island.CompletedQuests, (std::vector<int>{5, 6}));
}

TEST_F(UserMapQuestComponentTest, CompletionsOfUnknownIdsAreKeptAndMarkNothing)
{
    auto& island = QuestsOn(101, 1);
    // The static data has no quest 77, and quest 5 has no task 99. The ids must still be stored as
    // they came, without a failed lookup.
    Apply(island, R"({"q":[77],"qt":{"77":[1],"5":[99]}})");
    EXPECT_EQ(island.CompletedQuests, (std::vector<int>{77}));
    EXPECT_EQ(island.CompletedTasks[5], (std::vector<int>{99}));
    EXPECT_FALSE((*island.UserQuests)[5]->End());

    // Quest data that comes later picks up what the server reported before.
    Apply(island, R"({"q":[6],"qt":{"5":[51]}})");
    // Init gets freshly built static quests that carry no marks, so these must come from the
    // stored completions. UserQuests is read again afterwards, not held in a reference from
    // before.
    island.Init(IslandQuests(*island.UserMap()));
    EXPECT_TRUE((*island.UserQuests)[6]->End());
    EXPECT_TRUE((*island.UserQuests)[5]->GetTask(51)->IsRemoved);
    EXPECT_TRUE(Commands.empty());
}

TEST_F(UserMapQuestComponentTest, ATaskCompletedLocallyIsSentByTheMapsKind)
{
    struct Case {
        const char* name;
        int type;
        int task;
        std::vector<std::string> sent;
    };
    // The area type picks the command's prefix: 1 and 3 send story_, 2 sends estate_, 4 sends
    // estate2_. End task 52 adds a second command for the quest on types 1 and 3 only; on the
    // estate types the task command goes alone.
    const Case cases[] = {
        {"story task", 1, 51, {"story_task_end id=301 quest_id=5 task_id=51"}},
        {"story end task", 1, 52,
            {"story_task_end id=301 quest_id=5 task_id=52", "story_quest_end id=301 quest_id=5"}},
        {"party end task", 3, 52,
            {"story_task_end id=301 quest_id=5 task_id=52", "story_quest_end id=301 quest_id=5"}},
        {"estate task", 2, 52, {"estate_task_end id=301 quest_id=5 task_id=52"}},
        {"second estate end task", 4, 52, {"estate2_task_end id=301 quest_id=5 task_id=52"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Commands.clear();
        // A new map for each case, so a task marked done in one case is open again in the next
        // although the area id stays 301.
        auto& map = QuestsOn(301, c.type);
        UserTaskLocation& task = *(*map.UserQuests)[5]->GetTask(c.task);
        map.UserQuests->OnTaskComplete.Invoke(task);
        // The repeated event must add no line, since the task was marked by the first one.
        map.UserQuests->OnTaskComplete.Invoke(task);
        EXPECT_EQ(CommandLines(), c.sent);
        EXPECT_TRUE(task.IsRemoved);
    }
}

TEST_F(UserMapQuestComponentTest, QuestEndCommandsFollowTheMapsKind)
{
    const std::pair<int, const char*> cases[] = {{1, "story_quest_end"}, {2, "estate_quest_end"},
        {3, "story_quest_end"}, {4, "estate2_quest_end"}};
    for (const auto& [type, action] : cases) {
        SCOPED_TRACE(action);
        Commands.clear();
        // Goes to the component directly, with no event and no end task, so the estate types show
        // a quest end command here too.
        QuestsOn(302, type).SetQuestComplete(6, true);
        EXPECT_EQ(CommandLines(), (std::vector<std::string>{std::string(action) + " id=302 quest_id=6"}));
    }
}

TEST_F(UserMapQuestComponentTest, TheStoryGoesOnFromTheEndTaskOnceTheServerAnswered)
{
    auto& island = QuestsOn(STORY_AREA, 1);
    island.UserQuests->OnTaskComplete.Invoke(*(*island.UserQuests)[5]->GetTask(52));
    EXPECT_TRUE(Story->Ended.empty()) << "nothing before the answer";

    // Pushed only after the check above, so the story call can come from nothing but this answer.
    Server.Push({200, R"({"responses":[{"users":{"me":{"info":{"uid":"me"},)"
                      R"("maps":{"101":{"quests":{"q":[5],"qt":{"5":[52]}}}}}}}]})"});
    ASSERT_TRUE(RunUntil([this] { return !Story->Ended.empty(); }));
    EXPECT_EQ(Story->Ended, (std::vector<std::pair<int, int>>{{STORY_AREA, 52}}));
    const auto sent = Server.Sent();
    ASSERT_EQ(sent.size(), 1u) << "the task and the quest ride in one batch";
    const std::string body(sent[0].Body.begin(), sent[0].Body.end());
    // The quest's command is searched for from the task's position onward, so this checks their
    // order in the batch as well as their presence.
    const auto task = body.find("story_task_end");
    ASSERT_NE(task, std::string::npos) << body;
    EXPECT_NE(body.find("story_quest_end", task), std::string::npos) << body;
}

TEST_F(UserMapQuestComponentTest, ServerRewardsReachTheirQuestsAndUnknownOnesAreLogged)
{
    auto& island = QuestsOn(101, 1);
    // Has to exist before Apply, or the warning would be logged with nobody recording it.
    LogRecord log;
    Apply(island, R"({"rwrds":{"6":[{"id":4,"cnt":3},{"ent_id":150,"cnt":1},{"nothing":1}],"99":[{"id":4,"cnt":1}]}})");
    // Rewards are put on the static quest, so they are read from QuestsStatic and not from the
    // user's quest.
    const LocationQuest& six = *(*island.UserQuests->QuestsStatic)[6];
    ASSERT_TRUE(six.DynamicReward.has_value());
    ASSERT_EQ(six.DynamicReward->size(), 2u) << "an object naming nothing is left out";
    EXPECT_EQ((*six.DynamicReward)[0].ItemId, 4);
    EXPECT_EQ((*six.DynamicReward)[0].Count, 3);
    EXPECT_EQ((*six.DynamicReward)[1].EntityId, 150);
    EXPECT_FALSE((*island.UserQuests->QuestsStatic)[5]->DynamicReward.has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"No quest 99 for Dynamic reward. Please, delete rwrd:99 from admin console"}));

    Apply(island, R"({"q":[]})");
    EXPECT_EQ(six.DynamicReward->size(), 2u) << "no \"rwrds\": rewards unchanged";
}

} // namespace
