// The development server's rules for the farm's other commands over the wire:
// a contract's time under stars and boosters, the boost of a contract with
// speed-up house charges, expansions, the academy, the reward box and the
// animal collector houses.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace devserver_wire;

struct RefusedCase {
    const char* Name;
    std::string Action;
    Json Request;
};

// The sample mill (object 2, entity 300) at its first star (-5 %) runs its
// chicken feed (contract 3, 600 s) with the mill's booster (item 101, -20 %)
// running; the wheat booster (item 100, -50 %) runs too but fits no feed, and
// takes half of a field's wheat (contract 1, 120 s).
class DevServerRunTimeTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["objst"] = {{"300", {{"tm", 0}, {"s", 1}}}};
            const std::int64_t later = WallSecondsNow() + 3600;
            player["buff"] = {{"store", Json::array()},
                {"active", {{{"id", 100}, {"cnt", 1}, {"tm", later}}, {{"id", 101}, {"cnt", 1}, {"tm", later}}}}};
            player["items"]["10"] = 30;
        });
        DevServerMapTest::SetUp();
    }

    // Seconds from now to the end of the slot that the start's answer gives.
    std::int64_t StartedFor(int objectId, int contractId)
    {
        const std::int64_t before = WallSecondsNow();
        const Json started = Command("contrstrt", {{"obj", {{"id", objectId}, {"sid", 1}, {"cid", contractId}}}});
        EXPECT_FALSE(started.contains("error")) << started.dump();
        return Changed(started)["maps"]["1"]["objects"][std::to_string(objectId)]["slot"][0].value("tm", 0LL) - before;
    }
};

TEST_F(DevServerRunTimeTest, AStartedContractRunsForItsTimeLessTheStarAndTheFirstFittingBooster)
{
    EXPECT_NEAR(static_cast<double>(StartedFor(2, 3)), 450.0, 2.0) << "600 s less 5 % and 20 %";
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10, 200, 3, 3)}}).contains("error"));
    EXPECT_NEAR(static_cast<double>(StartedFor(10, 1)), 60.0, 2.0) << "the wheat booster halves the field's 120 s";
}

// The sample mill (object 2) boosts with its pump house (entity 360, object
// 50) for two tickets a contract; the player holds one crop ticket (item 60)
// and the house two of its five charges (600 s each, full in 1500 s).
class DevServerBoostTest : public DevServerMapTest {
protected:
    static constexpr int MILL_OBJECT = 2;
    static constexpr int PUMP_OBJECT = 50;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["production"]["300"]["speedup"] = PUMP;
            entities["production"]["300"]["ticket_count"] = 2;
        });
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["items"]["60"] = 1;
            player["maps"]["1"]["map"].push_back(Json::array({PUMP_OBJECT, PUMP, 35, 60, 0}));
            player["suh"] = {{std::to_string(PUMP), {{"s", 5}, {"r", 600}, {"etm", WallSecondsNow() + 1500}}}};
        });
        DevServerMapTest::SetUp();
    }

    Json StartMillContract(int slotId)
    {
        return Command("contrstrt", {{"obj", {{"id", MILL_OBJECT}, {"sid", slotId}, {"cid", 3}}}});
    }
};

TEST_F(DevServerBoostTest, ABoostTakesTheTicketFirstThenAHouseChargeAndEndsTheContract)
{
    ASSERT_FALSE(StartMillContract(1).contains("error"));

    const Json boosted = Command("contrspeedup", {{"id", MILL_OBJECT}, {"sid", 1}, {"ticket", 60}});
    ASSERT_FALSE(boosted.contains("error")) << boosted.dump();
    EXPECT_EQ(Changed(boosted)["items"]["60"], 0);
    const std::int64_t full = Changed(boosted)["suh"][std::to_string(PUMP)]["etm"].get<std::int64_t>();
    EXPECT_NEAR(static_cast<double>(full), static_cast<double>(WallSecondsNow() + 2100), 5.0) << "one charge of 600 s more";
    const Json slot = Changed(boosted)["maps"]["1"]["objects"][std::to_string(MILL_OBJECT)]["slot"][0];
    EXPECT_LE(slot["tm"].get<std::int64_t>(), WallSecondsNow());

    const Json collected = Command("contrend", {{"obj", {{"id", MILL_OBJECT}, {"sid", 1}}}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    EXPECT_EQ(Changed(collected)["items"]["30"], 3) << "the chicken food of the boosted contract";
}

TEST_F(DevServerBoostTest, RefusedBoostsChangeNothing)
{
    ASSERT_FALSE(StartMillContract(1).contains("error"));
    ASSERT_FALSE(Command("contrspeedup", {{"id", MILL_OBJECT}, {"sid", 1}}).contains("error"));
    ASSERT_FALSE(StartMillContract(2).contains("error"));
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10, 200, 3, 3)}}).contains("error"));
    ASSERT_FALSE(Command("contrstrt", {{"obj", {{"id", 10}, {"sid", 1}, {"cid", 1}}}}).contains("error"));
    const Json before = Record();
    const std::vector<RefusedCase> cases = {
        {"a finished contract", "contrspeedup", {{"id", MILL_OBJECT}, {"sid", 1}}},
        {"a slot past the count", "contrspeedup", {{"id", MILL_OBJECT}, {"sid", 3}}},
        {"no ticket left and one charge of two", "contrspeedup", {{"id", MILL_OBJECT}, {"sid", 2}}},
        {"a building without a speed-up house", "contrspeedup", {{"id", 10}, {"sid", 1}}},
        {"no building there", "contrspeedup", {{"id", 99}, {"sid", 1}}},
    };
    for (const RefusedCase& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    EXPECT_EQ(Record(), before);

    const Json tutorial = Command("contrspeedup", {{"id", MILL_OBJECT}, {"sid", 2}, {"tutor", 1}, {"ticket", 60}});
    ASSERT_FALSE(tutorial.contains("error")) << tutorial.dump();
    EXPECT_EQ(Record()["suh"], before["suh"]) << "nothing is paid in the tutorial";
}

// The sample's expansions: 1001 borders the farm and costs 500 coins, 1002
// borders 1001 and costs 1500 coins and 5 crystals; they open at level 4.
class DevServerExpansionTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["info"]["level"] = 4; });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerExpansionTest, ExpansionsAreSoldInTurnNextToTheFarmForTheirPrice)
{
    EXPECT_TRUE(Command("expansion", {{"id", 1002}}).contains("error")) << "1001 is not bought yet";

    const Json first = Command("expansion", {{"id", 1001}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["items"]["1"], 1000);
    EXPECT_EQ(Changed(first)["expns"], Json({1001}));

    const std::vector<RefusedCase> cases = {
        {"bought already", "expansion", {{"id", 1001}}},
        {"1500 coins with 1000 held", "expansion", {{"id", 1002}}},
        {"a ticket the player lacks", "expansion", {{"id", 1002}, {"ticket", 1}}},
        {"unknown", "expansion", {{"id", 1003}}},
    };
    for (const RefusedCase& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], 1000);
    EXPECT_EQ(record["expns"], Json({1001}));
}

TEST_F(DevServerMapTest, ExpansionsWaitForTheirLevel)
{
    EXPECT_TRUE(Command("expansion", {{"id", 1001}}).contains("error")) << "level 3 of 4";
    EXPECT_EQ(Record()["expns"], Json::array());
}

// The sample's academy: node 1 has two levels (100 and 250 coins), node 2 one
// level (400 coins) once node 1 has reached level 2.
TEST_F(DevServerMapTest, AcademyNodesRiseOneLevelAtATimeBehindTheirParents)
{
    EXPECT_TRUE(Command("academyupd", {{"id", 2}}).contains("error")) << "its parent is not researched";
    const Json first = Command("academyupd", {{"id", 1}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["items"]["1"], 1400);
    EXPECT_EQ(Changed(first)["academy"], Json({{"1", 1}}));
    EXPECT_TRUE(Command("academyupd", {{"id", 2}}).contains("error")) << "its parent needs level 2";

    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10000, PUMP, 0, 0)}}).contains("error")) << "800 coins";
    ASSERT_FALSE(Command("academyupd", {{"id", 1}}).contains("error"));
    const std::vector<RefusedCase> cases = {
        {"past the highest level", "academyupd", {{"id", 1}}},
        {"400 coins with 350 held", "academyupd", {{"id", 2}}},
        {"an unknown node", "academyupd", {{"id", 9}}},
    };
    for (const RefusedCase& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], 350);
    EXPECT_EQ(record["academy"], Json({{"1", 2}}));
}

// A reward box (entity 790) on the farm drops 100 coins and 2 crystals (drop 2).
class DevServerRewardBoxTest : public DevServerMapTest {
protected:
    static constexpr int BOX = 60;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "entity.json", [](Json& entities) {
            entities["rewardbox"]["790"] = {{"id", 790}, {"#id", "RewardBox"}, {"type", "rewardbox"}, {"wx", 1}, {"wy", 1},
                {"lvls", {{"1", {{"rmdrop1", 2}}}}}};
        });
        Edit(Server.DataFolder() / "player.json",
            [](Json& player) { player["maps"]["1"]["map"].push_back(Json::array({BOX, 790, 10, 80, 0})); });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerRewardBoxTest, ABoxGivesItsDropOnceAndLeavesTheMap)
{
    const Json opened = Command("objreward", {{"id", BOX}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(opened["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 100}, {"id": 2, "cnt": 2}])"));
    // "items" counts the drop already; a drop the client also added would count it twice.
    EXPECT_EQ(opened["drop"][0].value("show", false), true);
    EXPECT_EQ(Changed(opened)["items"]["1"], 1600);
    EXPECT_EQ(Changed(opened)["items"]["2"], 27);

    const std::vector<RefusedCase> cases = {
        {"opened already", "objreward", {{"id", BOX}}},
        {"a bench is no reward box", "objreward", {{"id", 6}}},
        {"no object", "objreward", Json::object()},
    };
    for (const RefusedCase& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    const Json record = Record();
    EXPECT_TRUE(FarmRow(record, BOX).is_null());
    EXPECT_EQ(record["items"]["1"], 1600);
}

// The sample's dogs house (object 40) holds one dog and eight truffles, two
// collects of its contract (four truffles each, paying one truffle and four
// experience, finished for up to four crystals); a second dog costs 300 coins,
// a third 10 crystals, and the house takes no fourth without stars.
TEST_F(DevServerMapTest, TheDogsHouseCollectsWhatIsReadyAndSellsDogsUpToItsLimit)
{
    const Json first = Command("dogstruffels", Json::object());
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["items"]["22"], 1);
    EXPECT_EQ(Changed(first)["items"]["3"], 144);
    EXPECT_EQ(Changed(first)["dogs"]["slot"]["h"], 4.0);
    ASSERT_FALSE(Command("dogstruffels", Json::object()).contains("error"));
    EXPECT_TRUE(Command("dogstruffels", Json::object()).contains("error")) << "nothing is ready";

    EXPECT_TRUE(Command("dogsforce", {{"c", 3}}).contains("error")) << "the whole contract costs four";
    const Json forced = Command("dogsforce", {{"c", 4}});
    ASSERT_FALSE(forced.contains("error")) << forced.dump();
    EXPECT_EQ(Changed(forced)["items"]["2"], 21);
    EXPECT_FALSE(Command("dogstruffels", Json::object()).contains("error")) << "the finished contract";

    const Json second = Command("dogsbuy", Json::object());
    ASSERT_FALSE(second.contains("error")) << second.dump();
    EXPECT_EQ(Changed(second)["dogs"]["dogs"], 2);
    EXPECT_EQ(Changed(second)["items"]["1"], 1200);
    ASSERT_FALSE(Command("dogsbuy", Json::object()).contains("error"));

    const Json before = Record();
    const std::vector<RefusedCase> cases = {
        {"a fourth dog", "dogsbuy", Json::object()},
        {"more crystals than held", "dogsforce", {{"c", 100}}},
        {"a hive the farm lacks", "beebuy", Json::object()},
        {"a hedgehogs house the farm lacks", "hedgehogsmushrooms", Json::object()},
        {"a squirrels house the farm lacks", "squirrelsforce", {{"c", 5}}},
    };
    for (const RefusedCase& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["items"], before["items"]);
    EXPECT_EQ(record["dogs"]["dogs"], 3);
    EXPECT_EQ(record["items"]["2"], 11);
}

} // namespace
