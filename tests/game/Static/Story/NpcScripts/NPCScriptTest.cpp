// Character scripts as a location's file gives them: the weighted choice of
// the next node under a scripted draw, the endless-script test, conditions
// that gate a start, and the file read back as it was written.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Script files are parsed from inline JSON and examined without a map or a player. The draws
// behind GetNextRandom are replaced by a fixed answer, which makes the weighted choice predictable
// and records the range that was asked for. The remaining tests follow a file through its life:
// reading with unknown or broken parts, the test for endless scripts, the start conditions,
// writing back, and the editor's additions.
class NPCScriptTest : public ::testing::Test {
protected:
    // The random source is static and its lambda holds a pointer to this fixture, so it must be
    // taken out before the fixture goes.
    ~NPCScriptTest() override { NPCScripts::SetRandomSource({}); }

    // Returns the scripts by value straight from the constructor call, so no copy or move takes
    // place and the address that each script keeps in Parent is the caller's object.
    static NPCScripts Read(const std::string& scripts)
    {
        const engine::json::Value value = engine::json::Value::parse(scripts);
        return NPCScripts(engine::json::Node(value));
    }
    // Script 1 of a file whose nodes 1, 2 and 3 stand in this order; node 1 has the links.
    static NPCScripts ThreeNodes(const std::string& next)
    {
        return Read(R"({"1": {"type": 0, "cmds": [{"id": 1, "next": )" + next
            + R"(}, {"id": 2, "cmd": {"type": "wait_cmd"}}, {"id": 3}]}})");
    }
    // Every draw answers r and notes the range asked for.
    void DrawAlways(int r)
    {
        NPCScripts::SetRandomSource([this, r](int from, int to) {
            Ranges.emplace_back(from, to);
            return r;
        });
    }

    // The (from, to) pairs of the draws so far; empty means that no draw was made, which the
    // zero-sum case relies on.
    std::vector<std::pair<int, int>> Ranges;
};

TEST_F(NPCScriptTest, TheNextNodeFollowsTheWeightsInTheirStoredOrder)
{
    struct Case {
        const char* Name;
        std::string Next;
        int Draw;
        std::optional<int> Expected;
        std::optional<std::pair<int, int>> Range;
    };
    // The weights 3 and 1 sum to 4, so the draw covers 1 to 4.
    const std::pair<int, int> fourth{1, 4};
    for (const Case& c : {
             // Draws 1 to 3 fall within the weight 3 of node 2, and draw 4 goes past it to node 3.
             // A sum of 0 makes no draw and takes the next node in the list. A negative weight
             // still lowers the sum, 2 - 1 = 1, but its link is never chosen, even when it is
             // stored first.
             Case{"r 1 of {2:3, 3:1}", R"({"2": 3, "3": 1})", 1, 2, fourth},
             Case{"r 3 of {2:3, 3:1}", R"({"2": 3, "3": 1})", 3, 2, fourth},
             Case{"r 4 of {2:3, 3:1}", R"({"2": 3, "3": 1})", 4, 3, fourth},
             Case{"{3:0} sums to 0: list order", R"({"3": 0})", 1, 2, std::nullopt},
             Case{"{2:2, 3:-1} sums to 1: node 2", R"({"2": 2, "3": -1})", 1, 2, std::pair{1, 1}},
             Case{"{3:-1, 2:2}: the negative link is passed over", R"({"3": -1, "2": 2})", 1, 2, std::pair{1, 1}},
             Case{"a link to a missing node ends the script", R"({"5": 1})", 1, std::nullopt, std::pair{1, 1}},
         }) {
        SCOPED_TRACE(c.Name);
        // The list is shared by the cases of this loop, and the check below reads its first entry,
        // which would otherwise come from the case before.
        Ranges.clear();
        DrawAlways(c.Draw);
        const NPCScripts scripts = ThreeNodes(c.Next);
        const NPCScript& script = *scripts.Get(1);
        const ScriptCommand* next = script.GetNextRandom(script.ScriptCommands[0].get());
        EXPECT_EQ(next != nullptr ? std::optional<int>(next->Id) : std::nullopt, c.Expected);
        EXPECT_EQ(Ranges.empty() ? std::nullopt : std::optional(Ranges.front()), c.Range);
    }
}

TEST_F(NPCScriptTest, TheFirstNodeStartsAndTheLastWithoutLinksEnds)
{
    const NPCScripts scripts = ThreeNodes("{}");
    // The same text read again gives nodes with equal ids at other addresses. The foreign node
    // with id 3 would end the script if nodes were matched by id; the restart shows that identity
    // counts.
    const NPCScripts other = ThreeNodes("{}");
    const NPCScript& script = *scripts.Get(1);
    EXPECT_EQ(script.GetNextRandom(nullptr), script.ScriptCommands[0].get());
    EXPECT_EQ(script.GetNextRandom(other.Get(1)->ScriptCommands[2].get()), script.ScriptCommands[0].get())
        << "a node of another script starts from the first";
    EXPECT_EQ(script.GetNextRandom(script.ScriptCommands[2].get()), nullptr);
    // A script without nodes has no first one to start from, so it ends at once.
    EXPECT_EQ(NPCScript(7).GetNextRandom(nullptr), nullptr);
}

TEST_F(NPCScriptTest, AScriptIsEndlessWhenANodeIsReachedTwice)
{
    struct Case {
        const char* Name;
        std::string Nodes;
        bool Endless;
    };
    // The test asks whether a node is reached twice, not whether there is a true cycle. In the
    // diamond, node 4 is reached through 2 and through 3, so the script counts as endless although
    // it would end. This matters for skips, where endless scripts are not forced.
    for (const Case& c : {
             Case{"the entry linked to itself", R"([{"id": 1, "next": {"1": 1}}])", true},
             Case{"a diamond joining again", R"([{"id": 1, "next": {"2": 1, "3": 1}}, {"id": 2, "next": {"4": 1}},
                 {"id": 3, "next": {"4": 1}}, {"id": 4}])", true},
             Case{"a plain list", R"([{"id": 1}, {"id": 2}, {"id": 3}])", false},
             Case{"no nodes", "[]", false},
         }) {
        SCOPED_TRACE(c.Name);
        const NPCScripts scripts = Read(R"({"4": {"type": 2, "cmds": )" + c.Nodes + "}}");
        EXPECT_EQ(scripts.Get(4)->IsInfinity(), c.Endless);
    }
}

TEST_F(NPCScriptTest, ConditionsGateTheStart)
{
    const NPCScripts scripts = Read(R"({
        "1": {"type": 2, "cmds": []},
        "2": {"type": 2, "cond": [{"type": "newer_cond"}], "cmds": []},
        "3": {"type": 2, "cond": [{"name": "no type"}], "cmds": []}
    })");
    EXPECT_TRUE(scripts.Get(1)->CanRunScript()) << "no conditions";
    // An unknown type blocks the start, while a node without a type is dropped on reading and
    // blocks nothing; the two must not be treated alike.
    EXPECT_FALSE(scripts.Get(2)->CanRunScript()) << "an unregistered condition never holds";
    EXPECT_EQ(scripts.Get(2)->Conditions.front()->Type().Type, "unknown");
    EXPECT_TRUE(scripts.Get(3)->CanRunScript()) << "a condition without type is ignored";
    EXPECT_TRUE(scripts.Get(3)->Conditions.empty());
}

TEST_F(NPCScriptTest, UnknownCommandsAndNodesWithoutCommandsRead)
{
    const NPCScripts scripts = Read(R"({"1": {"type": 0, "cmds": [
        {"id": 1, "cmd": {"type": "newer_cmd"}}, {"id": 2, "cmd": {"name": "no type"}}, {"cmd": {"type": "wait_cmd"}}]}})");
    const NPCScript& script = *scripts.Get(1);
    ASSERT_EQ(script.ScriptCommands.size(), 3u);
    // An unknown command type still gives a command object, whereas a node without a type gives
    // null, so code walking the nodes has to allow for a null CommandAction.
    EXPECT_EQ(script.ScriptCommands[0]->CommandAction->Type().Type, "unknown");
    EXPECT_EQ(script.ScriptCommands[1]->CommandAction, nullptr);
    EXPECT_EQ(script.ScriptCommands[2]->Id, 0) << "a node without id";
    // The command points back at its node, and the script at the collection that holds it; both
    // links have to be set while reading.
    EXPECT_EQ(script.ScriptCommands[2]->CommandAction->ScriptCommand, script.ScriptCommands[2].get());
    EXPECT_EQ(script.Parent, &scripts);
}

TEST_F(NPCScriptTest, ANextKeyThatIsNoIdMakesTheFileUnreadable)
{
    EXPECT_THROW(Read(R"({"1": {"type": 0, "cmds": [{"id": 1, "next": {"two": 1}}]}})"), std::runtime_error);
    // A file has to be an object keyed by script id, so an array is refused, while null is
    // accepted as a file without scripts.
    EXPECT_THROW(Read(R"([1, 2])"), std::runtime_error);
    EXPECT_TRUE(Read("null").All().empty());
}

TEST_F(NPCScriptTest, TheFileIsWrittenBackWithGeneratedNamesAndDefaults)
{
    NPCScripts scripts = Read(R"({"3": {"type": 1, "cond": [{"type": "reg_cond"}],
        "cmds": [{"id": 1, "cmd": {"type": "wait_cmd", "name": "pause"}, "next": {"1": 2}}]}})");
    // The file gives no name, so one is made from the type and the id. It does not appear in the
    // written file below.
    EXPECT_EQ(scripts.Get(3)->Name(), "Новое взаимодействие 3");
    const engine::json::Value written = scripts.Serialize();
    // The condition gains its editor name and the parameter "0", and the wait gains its parameter
    // "1" but keeps its own name. The weight 2 of the self-link comes back unchanged.
    EXPECT_EQ(written, engine::json::Value::parse(R"({"3": {"type": 1,
        "cond": [{"type": "reg_cond", "name": "Открытый регион", "params": ["0"]}],
        "cmds": [{"id": 1, "cmd": {"type": "wait_cmd", "name": "pause", "params": ["1"]}, "next": {"1": 2}}]}})"));
}

TEST_F(NPCScriptTest, TheEditorAddsNodesAndScriptsUnderTheNextIds)
{
    NPCScripts scripts = Read(R"({"4": {"type": 0, "cmds": [{"id": 6}]}})");
    NPCScript& script = *scripts.Get(4);
    ScriptCommand& added = script.AddScriptCommand("tp_cmd");
    // The new id is one above the highest in use, 6 + 1, and not the node count plus one, which
    // would give 2.
    EXPECT_EQ(added.Id, 7);
    EXPECT_EQ(added.CommandAction->Type().Type, "tp_cmd");
    // The weight is stored in the link from the first node to the added one; setting 0 afterwards
    // removes the link, and a missing link reads as 0.
    script.ScriptCommands[0]->AddProbability(added, 3);
    EXPECT_EQ(script.ScriptCommands[0]->GetProbability(added), 3);
    script.ScriptCommands[0]->AddProbability(added, 0);
    EXPECT_EQ(script.ScriptCommands[0]->GetProbability(added), 0) << "a weight below 1 unlinks";
    // An empty script has no highest id, and numbering starts at 1.
    EXPECT_EQ(NPCScript(1).AddScriptCommand("wait_cmd").Id, 1);
    // Script ids follow the same rule as node ids: the file holds just script 4, so the new one is
    // 5.
    EXPECT_EQ(scripts.AddNPCScript(NPCScript::SCRIPT_TYPE_AUTO_RUN).Id, 5);
    EXPECT_EQ(scripts.MaxNPCScriptId(), 5);
}

} // namespace
