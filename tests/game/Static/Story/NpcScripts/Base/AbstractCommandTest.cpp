// The commands of character scripts on a character of the island: the
// runtime command each kind builds, the forced end states while a quest's cut
// scene is skipped (endless scripts playing on), lenient and strict
// parameters, and the command written back for the editor.

#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Map/RolePlayer/Commands/NPCWaitCommand.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/Commands/GoToEntityModelIdCommandAction.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Command nodes are wrapped into a one-script file, read through NPCScripts, and asked for their
// runtime command with the controller of a character standing at this cell. A null result means
// that nothing is left to play, either because the step was applied at once or because its
// parameters were unusable, so the tests also look at the character's position, speed and
// visibility. The skip is static state shared by all actions: it is set through SkipCutScene and
// must be reset around each test.
constexpr IsoCell NPC_AT{4, 4};

class AbstractCommandTest : public test::RolePlayFixture {
protected:
    AbstractCommandTest() { AbstractAction::ResetStatics(); }
    // The skip may still point at this fixture's quest. The destructor's body runs before the
    // members are destroyed, so the static pointer is cleared while the quest still exists.
    ~AbstractCommandTest() override { AbstractAction::ResetStatics(); }

    // Script 1 of a file with the command nodes in order; endless when the last links to itself.
    NPCScript& ScriptOf(const std::vector<std::string>& commands, bool endless = false)
    {
        std::string nodes;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const bool last = i + 1 == commands.size();
            // Ids start at 1 in list order. An endless script of one command gets "next": {"1":
            // 1}, a link from its last node to itself.
            nodes += (i == 0 ? "" : ",") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "cmd": )" + commands[i]
                + (endless && last ? R"(, "next": {")" + std::to_string(i + 1) + R"(": 1})" : "") + "}";
        }
        const engine::json::Value file = engine::json::Value::parse(R"({"1": {"type": 0, "cmds": [)" + nodes + "]}}");
        // Replaces the scripts of the previous call, so a script or command reference taken from
        // an earlier ScriptOf or Command call dangles after this line.
        _scripts = std::make_unique<NPCScripts>(engine::json::Node(file));
        return *_scripts->Get(1);
    }
    AbstractCommand& Command(const std::string& command) { return *ScriptOf({command}).ScriptCommands[0]->CommandAction; }
    // Any quest that is not null turns the skip on; the fixture's empty one is enough.
    void SkipCutScene() { AbstractAction::Skip().SetValue(&_quest); }

private:
    std::unique_ptr<NPCScripts> _scripts;
    LocationQuest _quest;
};

TEST_F(AbstractCommandTest, DuringASkipAFiniteScriptAppliesEndStatesAndPlaysNothing)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, NPC_AT);
    BaseCommandController& controller = *npc.CommandController();
    const NPCScript& script = ScriptOf({R"({"type": "goto_point_cmd", "params": ["8", "4"]})", R"({"type": "wait_cmd"})",
        R"({"type": "anim_cmd"})", R"({"type": "sound_cmd", "params": ["click", "0"]})",
        R"({"type": "new_bubble_cmd", "params": ["hello"]})", R"({"type": "bubble_cmd", "params": ["hello"]})",
        R"({"type": "set_visibility", "params": ["0"]})", R"({"type": "tp_cmd", "params": ["6", "9"]})"});
    const auto command = [&script, &controller](std::size_t i) {
        return script.ScriptCommands[i]->CommandAction->getCommand(controller);
    };

    // Steps 3 (sound) and 6 (visibility) are not run in this normal pass, just in the forced one
    // below. The commands obtained here are dropped without being played, so the character has not
    // moved when the skip starts.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 7u}) {
        EXPECT_NE(command(i), nullptr) << "played normally: step " << i;
    }
    SkipCutScene();
    for (std::size_t i = 0; i < script.ScriptCommands.size(); ++i) {
        EXPECT_EQ(command(i), nullptr) << "forced: step " << i;
        // Has to be checked inside the loop: the last step teleports the character to {6, 9} and
        // would hide where the walk ended.
        if (i == 0) {
            EXPECT_EQ(npc.MapObject->Position(), (IsoCell{8, 4})) << "on the last cell of its path";
        }
    }
    EXPECT_TRUE(npc.MapObject->IsShowed()) << "the visibility step does nothing when forced";
    EXPECT_EQ(npc.MapObject->Position(), (IsoCell{6, 9})) << "teleported";
}

TEST_F(AbstractCommandTest, AnEndlessScriptPlaysOnDuringASkip)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, NPC_AT);
    // The same walk as in the finite script, but the self-link makes the script endless, so the
    // skip must neither force it nor move the character.
    const NPCScript& script = ScriptOf({R"({"type": "goto_point_cmd", "params": ["8", "4"]})"}, true);
    SkipCutScene();
    EXPECT_NE(dynamic_cast<NPCGoToCommand*>(script.ScriptCommands[0]->CommandAction->getCommand(*npc.CommandController()).get()), nullptr);
    EXPECT_EQ(npc.MapObject->Position(), NPC_AT);
}

TEST_F(AbstractCommandTest, AForcedWalkToThePlayerStopsItsDistanceShortOfThePathsEnd)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, NPC_AT);
    // Taken from the starting cell before any forced walk, so that the expected cells can be read
    // from the same path the command should follow.
    const auto path = npc.MovableLogic()->FindPath(*Figure().MapObject);
    ASSERT_TRUE(path);
    const std::size_t n = path->size();
    // The first case reads index n - 6, which would wrap around for a shorter path because the
    // index is unsigned.
    ASSERT_GE(n, 6u);
    SkipCutScene();
    struct Case {
        int Distance;
        IsoCell Expected;
    };
    // The walk ends at index n - 1 - distance. With n = 8, distance 5 gives index 2 and distance 0
    // gives index 7, the last cell. A distance of n leaves no cell to go to, so the character
    // stays where it was.
    for (const Case& c : {Case{5, (*path)[n - 6]}, Case{0, path->back()}, Case{static_cast<int>(n), NPC_AT}}) {
        SCOPED_TRACE(c.Distance);
        // Each case must start from the same cell, or its path would differ from the one measured
        // above.
        npc.MapObject->SetPosition(NPC_AT);
        Command(R"({"type": "goto_player_cmd", "params": [")" + std::to_string(c.Distance) + R"("]})").getCommand(*npc.CommandController());
        EXPECT_EQ(npc.MapObject->Position(), c.Expected);
    }
}

TEST_F(AbstractCommandTest, AWalkToAPointWithOnlyItsCellTakesTheDefaults)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, NPC_AT);
    const auto walk = std::dynamic_pointer_cast<NPCGoToCommand>(
        Command(R"({"type": "goto_point_cmd", "params": ["4", "7"]})").getCommand(*npc.CommandController()));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Point, (IsoCell{4, 7}));
    // The node gives just the two cell coordinates; -1 stands in the length and the speed when
    // their parameters are absent, and 0 in the rotation.
    EXPECT_EQ(walk->TpLength, -1);
    EXPECT_EQ(walk->Speed, -1);
    EXPECT_EQ(walk->RotateAfter, 0);
}

TEST_F(AbstractCommandTest, IntegersAreLenientWhileBadFlagsAndFloatsEndTheStep)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, NPC_AT);
    BaseCommandController& controller = *npc.CommandController();
    // The speed step acts on the character while its command is asked for, so null is its normal
    // result here, and the speed of 0 below shows that the step was carried out.
    EXPECT_EQ(Command(R"({"type": "set_speed_cmd", "params": ["fast"]})").getCommand(controller), nullptr);
    EXPECT_FLOAT_EQ(npc.MovableLogic()->Speed, 0.0f) << "no number reads as 0";
    EXPECT_EQ(Command(R"({"type": "wait_cmd", "params": ["long"]})").getCommand(controller), nullptr);
    // The first four parameters are usable; the flag "yes" in fifth place is enough to end the
    // step.
    EXPECT_EQ(Command(R"({"type": "anim_cmd", "params": ["idle", "1", "0", "", "yes"]})").getCommand(controller), nullptr);
    // The comma is read as a group separator, not as a decimal point, so the text gives 1500.5.
    const auto wait = std::dynamic_pointer_cast<NPCWaitCommand>(
        Command(R"({"type": "wait_cmd", "params": ["1,500.5"]})").getCommand(controller));
    ASSERT_NE(wait, nullptr);
    EXPECT_FLOAT_EQ(wait->Time, 1500.5f);
}

TEST_F(AbstractCommandTest, AWalkToAnEntityWithoutAModelIdMakesNoCommand)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, NPC_AT);
    auto& walk = dynamic_cast<GoToEntityModelIdCommandAction&>(Command(R"({"type": "goto_type_cmd", "obj": 77})"));
    // Without obj_type the id stays empty and the step yields null, although the node does name an
    // object.
    EXPECT_TRUE(walk.EntityModelId.empty());
    EXPECT_EQ(walk.getCommand(*npc.CommandController()), nullptr);
    EXPECT_EQ(Command(R"({"type": "goto_type_cmd", "obj": 77, "obj_type": "tree"})").Serialize()["obj_type"], "tree");
}

TEST_F(AbstractCommandTest, ACommandIsWrittenWithoutThePlayersIdOrItsGeneratedName)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const int player = Figure().MapObject->Id();
    // Two things are left out on writing: the object id, since it is the player's, and the name,
    // since it equals the one generated for this command type.
    EXPECT_EQ(Command(R"({"type": "goto_cmd", "name": "Идти до объекта", "obj": )" + std::to_string(player) + "}").Serialize(),
        engine::json::Value::parse(R"({"type": "goto_cmd"})"));
    // A name of its own and an object other than the player are both kept.
    EXPECT_EQ(Command(R"({"type": "goto_cmd", "name": "to the well", "obj": 12})").Serialize(),
        engine::json::Value::parse(R"({"type": "goto_cmd", "name": "to the well", "obj": 12})"));
    // A node without params is written with its defaults filled in, so reading and writing back is
    // not an exact copy.
    const engine::json::Value anim = Command(R"({"type": "anim_cmd"})").Serialize();
    EXPECT_EQ(anim["params"], engine::json::Value::parse(R"(["idle", "1", "0", "", "0"])")) << "five off a party map";
}

} // namespace
