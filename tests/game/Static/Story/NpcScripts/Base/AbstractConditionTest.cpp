// The conditions of character scripts on the current map: objects shown,
// hidden, removed or missing, estate levels and regions, strict parameters,
// and the condition written back for the editor.

#include "game/Map/EstateSceneFixture.h"
#include "game/Map/IslandSceneFixture.h"

#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMapObject.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <set>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Single conditions are built from JSON nodes through the type registry and evaluated against
// whatever map is loaded at that moment. The object tests use an island with one rock, and the
// region tests an estate whose locked regions are set before each question. One test reads
// conditions through whole scripts instead, because there a failing condition is handled
// differently.
constexpr int ROCK = 950;

std::shared_ptr<AbstractCondition> ConditionOf(const std::string& node)
{
    const engine::json::Value value = engine::json::Value::parse(node);
    const engine::json::Node data(value);
    // The type name picks the class and makes an empty condition; the second step fills it from
    // the node. The JSON value and the node are locals of this function, so a condition must not
    // depend on them after it is returned.
    auto condition = NPCScripts::GetConditionType(value["type"].get<std::string>()).Create();
    condition->Create(&data);
    return condition;
}

bool Holds(const std::string& node) { return ConditionOf(node)->CanExecute(); }

class ObjectConditionTest : public test::IslandSceneFixture {
protected:
    ObjectConditionTest()
    {
        DefineStory(ROCK, "obstacle");
        Place(Island(), "[1," + std::to_string(ROCK) + ",3,4]");
    }
};

TEST_F(ObjectConditionTest, ObjectConditionsFollowTheObjectOnTheMap)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObject& rock = *Game::Map()->GetById(1);
    EXPECT_TRUE(Holds(R"({"type": "showed_cond", "obj": 1})"));
    EXPECT_FALSE(Holds(R"({"type": "hided_cond", "obj": 1})"));
    // The same object is asked again without reloading the map: a condition reads the state when
    // it is evaluated.
    rock.SetIsShowed(false);
    EXPECT_FALSE(Holds(R"({"type": "showed_cond", "obj": 1})"));
    EXPECT_TRUE(Holds(R"({"type": "hided_cond", "obj": 1})"));

    // For a missing object both the shown and the hidden condition are false, and without a bubble
    // so are both level conditions. Neither of a pair may therefore be written as the plain
    // negation of the other.
    for (const char* missing : {R"({"type": "showed_cond", "obj": 9})", R"({"type": "hided_cond", "obj": 9})",
             R"({"type": "goto_cond", "obj": 9})", R"({"type": "lvl_cond", "obj": 1})", R"({"type": "not_lvl_cond", "obj": 1})"}) {
        EXPECT_FALSE(Holds(missing)) << missing << ": a missing object, or one without an estate bubble";
    }
}

TEST_F(ObjectConditionTest, RemovedHoldsForARemovedRecordOrAMissingObjectButNeverForMinusOne)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    struct Case {
        const char* Node;
        bool Holds;
    };
    // A node without obj has object id 0, which is not on the map and so counts as removed, as
    // does 9. The id -1 is the exception among the missing ones and gives false.
    for (const Case& c : {Case{R"({"type": "rm_cond", "obj": 1})", false}, Case{R"({"type": "rm_cond"})", true},
             Case{R"({"type": "rm_cond", "obj": -1})", false}, Case{R"({"type": "rm_cond", "obj": 9})", true}}) {
        EXPECT_EQ(Holds(c.Node), c.Holds) << c.Node;
    }
    // The map object itself is still there; the flag on its user record alone turns the answer
    // from false to true.
    Game::Map()->GetById(1)->UserMapObject->IsRemoved = true;
    EXPECT_TRUE(Holds(R"({"type": "rm_cond", "obj": 1})")) << "its record is removed";
}

TEST_F(ObjectConditionTest, RegionConditionsAreFalseOffAnEstate)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    // An island has no regions, so even region 0 does not count as open.
    EXPECT_FALSE(Holds(R"({"type": "reg_cond", "params": ["0"]})"));
    EXPECT_FALSE(Holds(R"({"type": "las_reg_cond"})"));
}

TEST(AbstractConditionTest, AConditionIsWrittenWithItsEditorNameAndDefaultsAndWithoutObjectZero)
{
    // Nothing but the type is given: the editor name and the parameter "0" are filled in, and the
    // object id 0 is left out.
    EXPECT_EQ(ConditionOf(R"({"type": "lvl_cond"})")->Serialize(),
        engine::json::Value::parse(R"({"type": "lvl_cond", "name": "Объект уровня", "params": ["0"]})"));
    EXPECT_EQ(ConditionOf(R"({"type": "hided_cond", "name": "gate", "obj": 4, "params": []})")->Serialize(),
        engine::json::Value::parse(R"({"type": "hided_cond", "name": "gate", "obj": 4})"));
}

class RegionConditionTest : public test::EstateSceneFixture {
protected:
    // A failed ASSERT leaves just this method, not the test that called it.
    void LoadEstate() { ASSERT_TRUE(Load(Estate(), MapKind::MapEstate)); }
    bool HoldsAt(int lastOpened, const std::string& node)
    {
        // Regions are open up to the one before the lowest lock, so locking lastOpened + 1 makes
        // lastOpened the last open one: 2 gives the set {3}.
        Estate().GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{lastOpened + 1};
        return Holds(node);
    }
};

TEST_F(RegionConditionTest, OpenedHoldsFromTheRegionOnAndLastOnlyAtIt)
{
    LoadEstate();
    struct Case {
        int LastOpened;
        bool Opened;
        bool Last;
    };
    // Around the asked region 3: with 2 open neither holds, with 3 both do, and with 4 the region
    // is still open but no longer the last.
    for (const Case& c : {Case{2, false, false}, Case{3, true, true}, Case{4, true, false}}) {
        SCOPED_TRACE(c.LastOpened);
        EXPECT_EQ(HoldsAt(c.LastOpened, R"({"type": "reg_cond", "params": ["3"]})"), c.Opened);
        EXPECT_EQ(HoldsAt(c.LastOpened, R"({"type": "las_reg_cond", "params": ["3"]})"), c.Last);
    }
}

TEST_F(RegionConditionTest, AParameterThatIsNoIntegerThrowsButOnlyStopsItsScript)
{
    LoadEstate();
    // Asked directly, the condition lets the parse error out; asked through CanRunScript below,
    // the same node gives false.
    EXPECT_THROW(HoldsAt(3, R"({"type": "reg_cond", "params": ["three"]})"), std::invalid_argument);
    const engine::json::Value file = engine::json::Value::parse(
        R"({"1": {"type": 2, "cond": [{"type": "reg_cond", "params": ["three"]}], "cmds": []}})");
    const NPCScripts scripts{engine::json::Node(file)};
    EXPECT_FALSE(scripts.Get(1)->CanRunScript());
    // The second question guards against a first failure that leaves the script in a state where
    // the next call throws or lets it run.
    EXPECT_FALSE(scripts.Get(1)->CanRunScript()) << "asked again, still no throw";
}

} // namespace
