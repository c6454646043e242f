// A location's quests set its objects when the island opens: shown or hidden
// by the latest completed action or else the first pending one, a removal
// task on its object, and a character where its latest completed script left it.

#include "game/Map/IslandSceneFixture.h"
#include "game/User/Quests/HeldTask.h"

#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapQuestComponent.h"
#include "Map/MapIsland.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Commands/IEndPointCommandAction.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/UnknownAction.h"
#include "Static/Story/Quests/RemoveObjectTask.h"
#include "Static/Story/Quests/RunScriptAction.h"
#include "Static/Story/Quests/SetHideAction.h"
#include "Static/Story/Quests/SetShowAction.h"
#include "User/Map/UserMapLocationObject.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

constexpr int OBSTACLE = 900;

class EndPointCommand : public AbstractCommand, public IEndPointCommandAction {
public:
    explicit EndPointCommand(IsoCell at) : _at(at) {}
    const ActionType& Type() const override { return NPCScripts::UnknownCommandType(); }
    IsoCell EndPoint() const override { return _at; }

private:
    IsoCell _at;
};

class OtherCommand : public AbstractCommand {
public:
    const ActionType& Type() const override { return NPCScripts::UnknownCommandType(); }
};

// Show and hide steps still pending on the map: their runs never end, so the
// map shows its objects as the quests left them.
class WaitingShow : public SetShowAction {
public:
    engine::Promise<void> Execute() override { return {}; }
};

class WaitingHide : public SetHideAction {
public:
    engine::Promise<void> Execute() override { return {}; }
};

template <class T>
std::shared_ptr<AbstractAction> Action(int objectId)
{
    auto action = std::make_shared<T>();
    action->ObjectId = objectId;
    return action;
}

std::shared_ptr<AbstractAction> Walk(int objectId, std::vector<std::shared_ptr<AbstractCommand>> commands, bool infinity = false)
{
    auto script = std::make_shared<NPCScript>(objectId);
    int id = 1;
    for (auto& command : commands) {
        script->AddNode(ScriptCommand(std::move(command), id++));
    }
    if (infinity && !script->ScriptCommands.empty()) {
        // A link of the last node to itself makes the script endless.
        ScriptCommand& last = *script->ScriptCommands.back();
        last.nextProbability = {{last.Id, 1}};
    }
    auto action = std::make_shared<RunScriptAction>();
    action->ObjectId = objectId;
    action->Script = script;
    return action;
}

// An action holding others, as a story action with nested actions does.
class GroupAction : public UnknownAction {
public:
    std::vector<std::shared_ptr<AbstractAction>> Nested;
    std::vector<AbstractAction*> GetAllActions() override
    {
        std::vector<AbstractAction*> all{this};
        for (const auto& action : Nested) {
            all.push_back(action.get());
        }
        return all;
    }
};

// A quest's post action that counts how often it is disposed.
class CountedDispose : public UnknownAction {
public:
    explicit CountedDispose(int& disposed) : _disposed(disposed) {}
    void Dispose() override
    {
        ++_disposed;
        UnknownAction::Dispose();
    }

private:
    int& _disposed;
};

class MapQuestComponentTest : public test::IslandSceneFixture {
protected:
    MapQuestComponentTest()
    {
        DefineStory(OBSTACLE, "obstacle");
        Place(Island(), "[1,900,2,2],[2,900,3,2],[3,900,4,2],[4,900,5,2],[5,900,6,2],[6,900,7,2],"
                        "[7,900,2,5],[8,900,3,5],[9,900,4,5],[10,900,5,5]");
        Quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value());
    }

    // A quest of the location whose tasks are completed as told.
    std::shared_ptr<LocationQuest> AddQuest(int id, std::initializer_list<std::shared_ptr<AbstractAction>> tasks)
    {
        auto quest = std::make_shared<LocationQuest>();
        quest->Id = id;
        quest->SetName("quest_" + std::to_string(id));
        quest->Tasks = tasks;
        Quests->Add(quest);
        return quest;
    }

    UserQuestLocation& Player(int questId) { return *(*Island().GetUserMapComponent<UserMapQuestComponent>()->UserQuests)[questId]; }

    void Start() { Island().AddMapComponent<UserMapQuestComponent>().Init(Quests); }

    bool LoadIsland() { return Load(Island(), MapKind::MapIsland); }

    static bool IsShowed(int id) { return std::dynamic_pointer_cast<UserMapLocationObject>(Island()[id])->IsShowed.Value(); }
    static IsoCell At(int id) { return Game::Map()->GetById(id)->Position(); }

    std::shared_ptr<LocationQuests> Quests;
};

} // namespace

TEST_F(MapQuestComponentTest, EachObjectTakesItsLatestCompletedShowOrHideElseItsFirstPendingOneInverted)
{
    auto group = std::make_shared<GroupAction>();
    group->Nested = {Action<WaitingHide>(6)};
    // Listed before the earlier quest: only the order puts it after.
    AddQuest(2, {Action<WaitingHide>(1), group, Action<WaitingShow>(2)});
    AddQuest(1, {Action<WaitingShow>(1), Action<WaitingShow>(4), Action<WaitingHide>(3)});
    auto rewarded = AddQuest(3, {});
    rewarded->PostActions = {Action<WaitingHide>(5)};
    auto pending = AddQuest(4, {});
    pending->PostActions = {Action<WaitingShow>(5), Action<WaitingHide>(4)};
    Start();
    Player(2).Order = 2;
    Player(1).Order = 1;
    Player(3).Order = 3;
    Player(4).Order = 4;
    for (int quest : {1, 2}) {
        Player(quest).AllTasks[0]->SetRemovedFromServer();
        Player(quest).AllTasks[1]->SetRemovedFromServer();
    }
    Player(3).SetRemovedFromServer();
    ASSERT_TRUE(LoadIsland());

    struct Case {
        int Id;
        bool Showed;
        const char* Why;
    };
    const std::vector<Case> cases = {
        {1, false, "shown by an earlier completed quest, hidden by a later one"},
        {2, false, "only a pending show: hidden until it runs"},
        {3, true, "only a pending hide: shown until it runs"},
        {4, true, "a completed show wins over a pending hide"},
        {5, false, "the post action of a rewarded quest counts as completed"},
        {6, false, "a nested action counts as its group's"},
        {7, true, "touched by nothing"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(IsShowed(test.Id), test.Showed) << test.Why;
    }
}

TEST_F(MapQuestComponentTest, ACharacterStandsWhereItsLatestCompletedScriptLeftIt)
{
    const auto end = [](IsoCell at) { return std::make_shared<EndPointCommand>(at); };
    AddQuest(1, {Walk(7, {end({9, 9}), std::make_shared<OtherCommand>()}), Walk(7, {end({10, 10})}),
                    Walk(8, {end({11, 11})}, true), Walk(9, {std::make_shared<OtherCommand>()}), Walk(10, {end({12, 12})})});
    Start();
    for (int task : {0, 1, 2, 3}) {
        Player(1).AllTasks[static_cast<std::size_t>(task)]->SetRemovedFromServer();
    }
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(At(7), (IsoCell{10, 10})) << "the later of its completed scripts";
    EXPECT_EQ(At(8), (IsoCell{3, 5})) << "a script without end moves nobody";
    EXPECT_EQ(At(9), (IsoCell{4, 5})) << "no end-point command";
    EXPECT_EQ(At(10), (IsoCell{5, 5})) << "its script has not run yet";
}

TEST_F(MapQuestComponentTest, ARemovalTaskMarksItsObjectWhenTheMapHasIt)
{
    AddQuest(1, {Action<RemoveObjectTask>(3), Action<RemoveObjectTask>(99), Action<WaitingShow>(4)});
    Start();
    ASSERT_TRUE(LoadIsland());
    EXPECT_NE(Game::Map()->GetById(3)->GetMapComponent<MapObjectRemoveTaskComponent>(), nullptr);
    EXPECT_EQ(Game::Map()->GetById(4)->GetMapComponent<MapObjectRemoveTaskComponent>(), nullptr);
    EXPECT_FALSE(IsShowed(4));
}

TEST_F(MapQuestComponentTest, TheQuestsTheMapOpenedWithEndWithIt)
{
    // Each set's quest waits on its task, so that none ends on its own.
    const auto held = [this](int& disposed) {
        AddQuest(1, {std::make_shared<test::HeldTask>(11)})->PostActions = {std::make_shared<CountedDispose>(disposed)};
        Start();
    };
    int first = 0;
    held(first);
    ASSERT_TRUE(LoadIsland());
    Settle(Game::MapLoader->UnloadCurrentMap());
    EXPECT_EQ(first, 1) << "leaving the island ends the quests it opened with";

    // A new visit reads the island's data again before the map it leaves
    // goes: those quests are the next map's and stay.
    ASSERT_TRUE(LoadIsland());
    int second = 0;
    Quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value());
    held(second);
    Settle(Game::MapLoader->UnloadCurrentMap());
    EXPECT_EQ(second, 0);
}
