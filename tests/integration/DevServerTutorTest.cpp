// The development server's new-player record for the main tutorial and the
// step it raises: a farm at "tutor" 1 with the objects the first scenes name,
// each scene's completing behaviour log raising the stored step by one (the
// harvest and planting logs only once no field is left to do), every command
// with its keys and every log's "act" listed with its request, the tutorial's
// free crystal speed-up, and the level that rises with the experience.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int HOUSE = 860;
constexpr int FIELD_A = 863;
constexpr int FIELD_B = 864;
constexpr int ROCK = 401860;
constexpr int FIR = 401803;

class DevServerTutorTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Server.Start({{"--tutorial", "on"}, {{"FARM_SIGNING_SALT", ""}}});
        Player = Register();
    }

    void Log(const std::string& act) { ASSERT_FALSE(Api({{"action", "fllogs"}, {"act", act}}).First().contains("error")); }
    int StoredStep() { return Record()["info"].value("tutor", -1); }
    // A new session, as a restarted client starts it.
    int StepAfterRestart()
    {
        return Api({{"action", "info"}, {"os", "test"}}).First()["users"][Player.Uid]["info"].value("tutor", -1);
    }
    void Harvest(int field) { ASSERT_FALSE(Command("contrend", {{"obj", {{"id", field}, {"sid", 1}}}}).contains("error")); }
    void Plant(int field)
    {
        ASSERT_FALSE(Command("contrstrt", {{"obj", {{"id", field}, {"sid", 1}, {"cid", 1}}}}).contains("error"));
    }
};

TEST_F(DevServerTutorTest, ANewPlayerStartsTheTutorialOnAFarmLaidOutForIt)
{
    const Json record = Record();
    EXPECT_EQ(record["info"].value("tutor", -1), 1);
    for (const int id : {HOUSE, FIELD_A, FIELD_B, ROCK, FIR}) {
        EXPECT_FALSE(FarmRow(record, id).is_null()) << "object " << id;
    }
    for (const int field : {FIELD_A, FIELD_B}) {
        const Json& slot = record["maps"]["1"]["objects"][std::to_string(field)]["slot"][0];
        EXPECT_EQ(slot.value("cid", 0), 1) << "wheat on field " << field;
        EXPECT_LT(slot.value("tm", WallSecondsNow()), WallSecondsNow()) << "ripe";
    }
}

TEST_F(DevServerTutorTest, EachScenesCompletingLogRaisesTheStepAndARestartResumesAtTheNext)
{
    // The client logs a harvest or a planting just before the command that
    // empties or fills the field; the server sees them in that order.
    struct Case {
        const char* Act;
        int Field; // harvested (scene 3) or planted (scene 4) after the log
        int Step;
    };
    const std::vector<Case> cases = {
        {"t:1_house_click", 0, 1},
        {"t:4_storage_repair", 0, 1}, // another scene's log
        {"2_house_repair", 0, 1},     // not a tutorial log
        {"t:2_house_repair", 0, 2},
        {"t:2_house_repair", 0, 2},   // that scene is behind
        {"t:4_storage_repair", 0, 3},
        {"t:6_wheat_harvest", FIELD_A, 3}, // field B still has wheat
        {"t:6_wheat_harvest", FIELD_B, 4}, // the command after the log leaves no field to harvest
        {"t:8_wheat_plant", FIELD_A, 4},   // field B still empty
        {"t:8_wheat_plant", FIELD_B, 5},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Act);
        const int step = StoredStep();
        Log(item.Act);
        if (item.Field != 0) {
            step == 3 ? Harvest(item.Field) : Plant(item.Field);
        }
        EXPECT_EQ(StoredStep(), item.Step);
    }
    EXPECT_EQ(StepAfterRestart(), 5);
}

TEST_F(DevServerTutorTest, AHarvestLogAfterItsCommandCompletesTheSceneToo)
{
    Log("t:2_house_repair");
    Log("t:4_storage_repair");
    Harvest(FIELD_A);
    Harvest(FIELD_B);
    EXPECT_EQ(StoredStep(), 3) << "no log yet";
    Log("t:6_wheat_harvest");
    EXPECT_EQ(StoredStep(), 4);
}

TEST_F(DevServerTutorTest, EveryBehaviourLogsActIsListedWithItsRequest)
{
    Control("requests", {{"clear", true}});
    const Json batch = Json::array({{{"action", "fllogs"}, {"act", "t:1_house_click"}}, {{"action", "online"}},
        {{"action", "fllogs"}, {"act", "t:2_house_repair"}}});
    ASSERT_FALSE(Api({{"action", "requests"}, {"requests", batch}}).First().contains("error"));
    Api({{"action", "online"}});

    const Json requests = Control("requests", Json::object()).First()["requests"];
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["acts"], Json::array({"t:1_house_click", "t:2_house_repair"}));
    EXPECT_FALSE(requests[1].contains("acts")) << "a request without logs lists none";
}

TEST_F(DevServerTutorTest, EveryCommandIsListedWithItsOwnKeysWithoutTheSession)
{
    Control("requests", {{"clear", true}});
    const Json take = {{"action", "carorderrwrd2"}, {"x", 24}, {"y", 67}};
    Api({{"action", "requests"}, {"seq", 3}, {"requests", Json::array({take, {{"action", "online"}}})}});
    Api({{"action", "online"}, {"sn", "dev"}, {"ver", "1.0.0"}});

    const Json requests = Control("requests", Json::object()).First()["requests"];
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["sent"], Json::array({take, {{"action", "online"}}}));
    EXPECT_EQ(requests[1]["sent"], Json::array({{{"action", "online"}}})) << "the player's keys stay out of the list";
}

TEST_F(DevServerTutorTest, TheTutorialsCrystalSpeedUpIsFree)
{
    Harvest(FIELD_A);
    Plant(FIELD_A);
    const int crystals = Record()["items"].value("2", 0);
    const Json finished = Command("contrendforce", {{"id", FIELD_A}, {"sid", 1}, {"c", 0}});
    ASSERT_FALSE(finished.contains("error")) << finished.dump();
    EXPECT_EQ(Record()["items"].value("2", 0), crystals);
    Harvest(FIELD_A);
}

// At the chicken house's scene, with the coins for both buildings.
class DevServerTutorBuildTest : public DevServerTutorTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player_tutor.json", [](Json& player) {
            player["info"]["tutor"] = 7;
            player["items"]["1"] = 5000;
        });
        DevServerTutorTest::SetUp();
    }
};

TEST_F(DevServerTutorBuildTest, TheMillOfItsSceneStandsBuiltWithItsSlotsAndTheChickenHouseWithoutHens)
{
    struct Case {
        int Object;
        int Entity;
        int Y;
        Json Stored;
        std::vector<const char*> LogsAfter; // the scenes' completing logs up to the next case
    };
    constexpr int CHICKEN_HOUSE = 310;
    constexpr int MILL = 300;
    const std::vector<Case> cases = {
        {20000, CHICKEN_HOUSE, 62, {{"s", 0}}, {"t:14_henhouse_built", "t:15_hen_bought", "t:17_granary_repair"}},
        {20001, MILL, 70, {{"c", 2}, {"s", 0}}, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Entity);
        const Json answer = Command("objadd", {{"obj", Placement(item.Object, item.Entity, 18, item.Y)}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        const std::string key = std::to_string(item.Object);
        EXPECT_EQ(Record()["maps"]["1"]["objects"][key], item.Stored);
        EXPECT_EQ(Changed(answer)["maps"]["1"]["objects"][key], item.Stored) << "the client is told the same";
        for (const char* act : item.LogsAfter) {
            Log(act);
        }
    }
    EXPECT_EQ(StoredStep(), 10);
}

// At level 1, one experience short of level 2 (40 in the levels table).
class DevServerTutorLevelTest : public DevServerTutorTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player_tutor.json", [](Json& player) {
            player["info"]["level"] = 1;
            player["items"]["3"] = 39;
        });
        DevServerTutorTest::SetUp();
    }
};

TEST_F(DevServerTutorLevelTest, TheLevelRisesWhenTheExperienceReachesTheNextLevel)
{
    const Json first = Command("contrend", {{"obj", {{"id", FIELD_A}, {"sid", 1}}}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["info"].value("level", 0), 2) << "the harvest's experience reached 40";
    EXPECT_EQ(Record()["info"].value("level", 0), 2);

    const Json second = Command("contrend", {{"obj", {{"id", FIELD_B}, {"sid", 1}}}});
    ASSERT_FALSE(second.contains("error")) << second.dump();
    EXPECT_FALSE(Changed(second)["info"].contains("level")) << "41 stays below level 3";
    EXPECT_EQ(Record()["info"].value("level", 0), 2);
}

// The sample player is past the tutorial: no log moves its step.
TEST_F(DevServerMapTest, TheSamplePlayersTutorialStepIsNeverRaised)
{
    for (const char* act : {"t:2_house_repair", "t:6_wheat_harvest", "t:33_oven_built"}) {
        ASSERT_FALSE(Api({{"action", "fllogs"}, {"act", act}}).First().contains("error"));
    }
    EXPECT_EQ(Record()["info"].value("tutor", -1), 100);
}

} // namespace
