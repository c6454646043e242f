// The story action that hands a character a script of the location: whose
// character runs it, waiting or not for its end, a skipped scene restarting
// the character's command, the targets that run nothing, and the editor's
// preview, drop-down of the location's scripts and saved file, and a
// character sent to follow the player coming out of the clouds.

#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Network/Queries/ServerObjects/Story/FarmEditorLocationData.h"
#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Static/Story/Actions/IBase/IExecutable.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/RunScriptAction.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/UserMapObject.h"
#include "User/Quests/UserMapQuestComponent.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests load an island with a script catalogue, build run_script actions from JSON and watch
// which character gets the script and when the action's promise settles. Walk is a step that stays
// open until a test ends it, and StepLog records each start, so a test controls the script's
// progress by hand. The editor tests use the same actions through their preview, drop-down and
// serializing interfaces. The skip signal is static state of AbstractAction, shared by all
// actions.
class RunScriptActionTest : public test::RolePlayFixture {
protected:
    // Statics are reset on both sides of a test, so a skip set in one test does not reach the
    // actions of another.
    RunScriptActionTest() { AbstractAction::ResetStatics(); }
    ~RunScriptActionTest() override { AbstractAction::ResetStatics(); }

    // The island with script 5, one waiting step "walk", in its catalogue.
    void LoadWithScript()
    {
        ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
        NPCScripts scripts;
        // The step is kept in the fixture so that a test can reach its latest run through Last and
        // end it.
        Walk = Step("walk", true);
        scripts.Add(ScriptOf(5, NPCScript::SCRIPT_TYPE_SCENARIO, {Walk}));
        Island().AddMapComponent<UserMapScriptsStatic>().Init(std::move(scripts));
    }
    // The action receives the quest as a raw pointer, so the fixture's Quest has to outlive it.
    std::shared_ptr<AbstractAction> Action(const std::string& node) const
    {
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(node)), Quest.get());
    }

    std::shared_ptr<test::ProbeStep> Walk;
    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(RunScriptActionTest, WithoutAnObjectThePlayersCharacterRunsTheScriptAndTheActionWaitsForItsEnd)
{
    LoadWithScript();
    const auto action = Action(R"({"type": "run_script", "script": 5})");
    const engine::Promise<void> run = action->Run();
    EXPECT_EQ(StepLog, std::vector<std::string>{"walk"});
    ASSERT_NE(Walk->Last(), nullptr);
    EXPECT_TRUE(run.IsPending());
    // The script has this one step, so ending it ends the script and with it the action's wait.
    Walk->Last()->End();
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(action->Serialize()["script"], 5);
}

TEST_F(RunScriptActionTest, ParameterOneDoesNotWaitAndAnNpcRunsItsOwnScript)
{
    LoadWithScript();
    MapObjectPersComponent& npc = AddCharacter(41, {5, 5});
    // "obj" picks the character and the parameter "1" turns the waiting off, so the promise is
    // resolved although the walk step is still open.
    const auto action = Action(R"({"type": "run_script", "script": 5, "obj": 41, "params": ["1"]})");
    EXPECT_TRUE(action->Run().IsResolved());
    EXPECT_EQ(StepLog, std::vector<std::string>{"walk"});
    // The character is still employed after the action has resolved: without waiting, a resolved
    // promise says nothing about the script's end.
    EXPECT_NE(npc.CurrentEmployer(), nullptr);
    EXPECT_EQ(Figure().CurrentEmployer(), nullptr) << "the player's character runs nothing";
}

TEST_F(RunScriptActionTest, ASkippedSceneDropsTheCharactersCommandAndStartsItAgain)
{
    LoadWithScript();
    const auto action = Action(R"({"type": "run_script", "script": 5})");
    const engine::Promise<void> run = action->Run();
    // The signal carries the quest whose scene is skipped, here the one the action was built with.
    // The second "walk" in the log is the command starting over.
    AbstractAction::Skip().SetValue(Quest.get());
    EXPECT_EQ(StepLog, (std::vector<std::string>{"walk", "walk"}));
    EXPECT_TRUE(run.IsPending()) << "the skip does not end the script";
    // Last now gives the step of the restarted command. Ending it resolves the promise taken
    // before the skip, so the restart keeps the same wait.
    Walk->Last()->End();
    EXPECT_TRUE(run.IsResolved());
}

TEST_F(RunScriptActionTest, TargetsThatAreNoCharacterRunNothingAndAScriptTheLocationLacksFails)
{
    LoadWithScript();
    const auto notCharacter = Action(R"({"type": "run_script", "script": 5, "obj": 41, "params": []})");
    AddCharacter(41, {5, 5});
    // Object 41 stays on the map but is no longer a character. The action then resolves with
    // nothing logged, so a scene is not stopped by it.
    Game::Map()->GetById(41)->RemoveMapComponent<MapObjectPersComponent>();
    EXPECT_TRUE(notCharacter->Run().IsResolved());
    EXPECT_TRUE(StepLog.empty());

    // The catalogue holds only script 5. Unlike an unsuitable target, an unknown script rejects
    // the promise.
    EXPECT_TRUE(Action(R"({"type": "run_script", "script": 9})")->Run().IsRejected());
}

TEST_F(RunScriptActionTest, OnlyAnEndlessScriptThatFollowsThePlayerBringsItsCharacterOutOfTheClouds)
{
    struct Case {
        const char* name;
        int script;
        bool shown;
    };
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    // Script 5 goes from command 1 to 2 and back to 1, script 6 stops after its single command and
    // script 7 leads back to itself. Only script 5 both loops and walks to the player, so the
    // other two show that neither property is enough alone.
    Island().AddMapComponent<UserMapScriptsStatic>().Init(NPCScripts(engine::json::Node(engine::json::Value::parse(R"({
        "5": {"type": 0, "cmds": [{"id": 1, "cmd": {"type": "goto_player_cmd"}, "next": {"2": 1}},
            {"id": 2, "cmd": {"type": "wait_cmd", "params": ["1"]}, "next": {"1": 1}}]},
        "6": {"type": 0, "cmds": [{"id": 1, "cmd": {"type": "goto_player_cmd"}}]},
        "7": {"type": 0, "cmds": [{"id": 1, "cmd": {"type": "wait_cmd", "params": ["1"]}, "next": {"1": 1}}]}})"))));
    int character = 40;
    for (const Case& c : {Case{"an endless walk to the player", 5, true}, Case{"one walk to the player that ends", 6, false},
             Case{"an endless wait", 7, false}}) {
        SCOPED_TRACE(c.name);
        ++character;
        // Characters 41, 42 and 43 stand on cells {5, 5}, {5, 6} and {5, 7}, so no two rows share
        // an object or a cell.
        AddCharacter(character, {5, character - 36});
        auto& underCloud = Game::Map()->GetById(character)->AddMapComponent<MapObjectUnderCloudComponent>();
        // The character starts dimmed to 0.3, which is the value expected to remain when the
        // script does not bring it out.
        underCloud.ToAlpha(0.3f, 0.0f, true);

        // The parameter "1" keeps the action from waiting, as two of these scripts have no end to
        // wait for.
        Action(R"({"type": "run_script", "params": ["1"], "script": )" + std::to_string(c.script)
            + R"(, "obj": )" + std::to_string(character) + "}")
            ->Run();
        EXPECT_EQ(underCloud.LastAlpha(), c.shown ? 1.0f : 0.3f);
        EXPECT_EQ(underCloud.ForceChangeAlphaOnPositionChange, !c.shown) << "a follower is not dimmed again as it walks";
    }
}

TEST_F(RunScriptActionTest, TheEditorsPreviewEndsTheScriptAndPutsTheCharacterBackOnItsRecord)
{
    LoadWithScript();
    MapObjectPersComponent& npc = AddCharacter(41, {5, 5});
    MapObject& figure = *Game::Map()->GetById(41);
    // Position and rotation are written to the record and not to the figure, so the checks after
    // the preview can tell that the figure was put back from its record.
    figure.UserMapObject->SetPosition({5, 5});
    figure.UserMapObject->IsRotated = true;
    const auto action = Action(R"({"type": "run_script", "script": 5, "obj": 41})");
    // A cast to a reference throws when the action has no preview interface, so the test fails
    // here and not on a null pointer later.
    auto& preview = dynamic_cast<IExecutable&>(*action);
    preview.EditorStartExecute();
    EXPECT_EQ(StepLog, std::vector<std::string>{"walk"});
    ASSERT_NE(npc.CurrentEmployer(), nullptr);
    // The employer is remembered before the stop, to tell afterwards whether the same one is still
    // in place.
    const ScriptEmployerBase* employer = npc.CurrentEmployer();
    // Only the figure moves, as if the script had walked it away; the record still says {5, 5}.
    figure.SetPosition({9, 9});

    preview.EditorStopExecute();
    // Two endings are accepted: the character has another employer or none, or it keeps this one
    // with its status at END. The order of the operands matters, because the old pointer is read
    // only while it is still the current employer and so still alive.
    EXPECT_TRUE(npc.CurrentEmployer() != employer || employer->LastStatus == ScriptEmployerBase::END);
    EXPECT_EQ(figure.Position(), (IsoCell{5, 5}));
    EXPECT_TRUE(figure.IsRotated());
}

TEST_F(RunScriptActionTest, TheEditorPicksAScriptOfTheLocationAndRemovingTheScriptUnbindsTheSavedAction)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    auto& catalogue = Island().AddMapComponent<UserMapScriptsStatic>();
    catalogue.Init(NPCScripts(engine::json::Node(engine::json::Value::parse(R"({
        "5": {"type": 0, "name": "stroll", "cmds": [{"id": 1, "cmd": {"type": "wait_cmd"}}]},
        "7": {"type": 1, "name": "wave"}})"))));
    // The first action is bound to script 5 and the second to none, which gives the test one
    // action to unbind and one to fill in.
    auto quests = std::make_shared<LocationQuests>(&Island(), engine::json::Value::parse(R"({"1": {"id": 1,
        "tasks": [{"type": "tutor", "act": [{"type": "run_script", "script": 5}, {"type": "run_script"}]}]}})"));
    auto* questComponent = Island().GetUserMapComponent<UserMapQuestComponent>();
    ASSERT_NE(questComponent, nullptr);
    questComponent->Init(quests);
    const auto actions = (*quests)[1]->GetActionsByType<RunScriptAction>();
    ASSERT_EQ(actions.size(), 2u);

    RunScriptAction& picked = *actions[1];
    // A choice pairs the script's name with its id as text. Scripts of both types in the catalogue
    // are offered.
    EXPECT_EQ(picked.Drop(), (std::vector<IDropAction::Choice>{{"stroll", "5"}, {"wave", "7"}}));
    EXPECT_FALSE(picked.Serialize().contains("script")) << "nothing chosen yet";
    picked.SetSelectDrop("7");
    EXPECT_EQ(picked.SelectDrop(), "7");
    // The choice is made as the text "7" but saved as the number 7, the form the quest text uses.
    EXPECT_EQ(picked.Serialize()["script"], 7);

    catalogue.Scripts.RemoveNPCScript(*catalogue.Scripts.Get(5));
    // Id 0 means that no script is bound, and Serialize then leaves the key out instead of writing
    // a zero.
    EXPECT_EQ(actions[0]->ScriptId(), 0);
    EXPECT_FALSE(actions[0]->Serialize().contains("script")) << "a removed script is not saved back into its action";
    EXPECT_EQ(picked.ScriptId(), 7) << "another script's action keeps it";

    // The file is built after the removal, so it holds one script, under its id "7".
    const engine::json::Value saved = FarmEditorLocationData::OfUserMap(Island()).Scripts;
    ASSERT_TRUE(saved.is_object()) << saved.dump();
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved["7"]["name"], "wave") << "the editor's file carries the location's scripts";
}

} // namespace
