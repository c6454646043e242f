// The development server's story offers: a workshop offer 601 with task 1
// active, task 5 active with its building and task 2 waiting, a zoo offer 602
// with every task ended and a final reward, and the social group offers 603
// (the player has not joined; its group is on "vk") and 604 (joined); a tiger
// offer 605 whose task gives a building and extra items and buildings, and a
// circus offer 606 whose first task takes three wheat of the player's five and
// gives a bench.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the development server's offer commands and compares the player's state before and after
// them. The fixture writes the offers into the player's file ahead of the base set-up. The tests
// then send commands and read the outcome in two places: the reply, through Changed, and the
// stored state, through Record. Comparing whole records around a refusal also shows a partial
// payment or a status that moved too early. Order counts inside a test, since later steps rely on
// the statuses and stocks that earlier ones left.
constexpr int WORKSHOP = 601;
constexpr int ZOO = 602;
constexpr int SOCIAL = 603;
constexpr int JOINED = 604;
constexpr int TIGER = 605;
constexpr int CIRCUS = 606;
constexpr int WHEAT = 10;

class DevServerStoryOfferTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // Tasks 1 and 5 name the same building, 850, so only the task number can explain why
            // one of them stores it and the other does not. Task 1 also pays four of item 2, the
            // crystals.
            player["story_actions"]["601"] = Json::parse(R"({"id": 601, "type": "master", "tm": 2000000000, "task": {
                "1": {"status": "active", "its": {"id": 2, "cnt": 4}, "eid": 850},
                "2": {"status": ""},
                "5": {"status": "active", "eid": 850}}})");
            // Both tasks have ended, so ending the offer is the one step left, and its ten
            // crystals can't be confused with a task's pay.
            player["story_actions"]["602"] = Json::parse(R"({"id": 602, "type": "zoo", "tm": 2000000000,
                "reward": {"id": 2, "cnt": 10}, "task": {"1": {"status": "end"}, "2": {"status": "end"}}})");
            player["action"]["603"] = Json::parse(R"({"id": 603, "type": "sg", "tm": 2000000000, "stp": 0,
                "links": ["vk"], "rits": [{"id": 2, "cnt": 7}]})");
            // The copy differs from 603 in its id and step alone, so a different answer to the
            // gift command comes from "stp" being 1 instead of 0.
            player["action"]["604"] = player["action"]["603"];
            player["action"]["604"]["id"] = 604;
            player["action"]["604"]["stp"] = 1;
            // Three kinds of gain meet in one task: "its" pays 3 crystals, "eid" gives building
            // 851, and "data" adds 50 of item 1 and two of building 400. Entry 401 has no count.
            player["story_actions"]["605"] = Json::parse(R"({"id": 605, "type": "tiger", "tm": 2000000000, "task": {
                "1": {"status": "active", "its": {"id": 2, "cnt": 3}, "eid": 851,
                    "data": {"its": [{"id": 1, "cnt": 50}], "entity": [{"id": 400, "cnt": 2}, {"id": 401}]}}}})");
            player["story_actions"]["606"] = Json::parse(R"({"id": 606, "type": "circus", "tm": 2000000000, "task": {
                "1": {"status": "active", "in_items": [{"id": 10, "cnt": 3}], "its": {"id": 1, "cnt": 60}, "eid": 400},
                "2": {"status": "active", "in_items": [{"id": 10, "cnt": 3}]}}})");
            // Five wheat covers one of the circus offer's two tasks but not both: 5 - 3 leaves 2,
            // and the second task asks for 3 again.
            player["items"]["10"] = 5;
        });
        DevServerMapTest::SetUp();
    }

    Json Story(int id) { return Record()["story_actions"][std::to_string(id)]; }
    // A player without the item has no such key in the record, which counts as 0 here.
    int Crystals() { return Record()["items"].value("2", 0); }
};

} // namespace

TEST_F(DevServerStoryOfferTest, OnlyAnActiveTaskEndsAndTheFifthWorkshopBuildingGoesToTheStore)
{
    // The count is read before the command because Record gives the state at the time of the call;
    // the later checks compare against this number.
    const int crystals = Crystals();
    const Json first = Command("story_action_task_end", {{"aid", WORKSHOP}, {"task", 1}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["story_actions"]["601"]["task"]["1"]["status"], "end");
    EXPECT_EQ(Crystals(), crystals + 4);
    EXPECT_FALSE(Changed(first)["store"].contains("850")) << "only the fifth task's building goes to the store";

    const Json fifth = Command("story_action_task_end", {{"aid", WORKSHOP}, {"task", 5}});
    ASSERT_FALSE(fifth.contains("error")) << fifth.dump();
    EXPECT_EQ(Changed(fifth)["store"]["850"], 1);

    struct Case {
        const char* Name;
        Json Request;
    };
    // Task 1 belongs to the refused cases only because it was ended at the top of this test. The
    // others cover an empty status, a missing task and a missing offer.
    for (const Case& c : {Case{"an ended task", {{"aid", WORKSHOP}, {"task", 1}}},
             Case{"a waiting task", {{"aid", WORKSHOP}, {"task", 2}}},
             Case{"a task the offer lacks", {{"aid", WORKSHOP}, {"task", 9}}},
             Case{"an offer the player lacks", {{"aid", 999}, {"task", 1}}}}) {
        // The record is read anew for each case, so a change is blamed on the request that caused
        // it and not on a later one.
        const Json before = Record();
        EXPECT_TRUE(Command("story_action_task_end", c.Request).contains("error")) << c.Name;
        EXPECT_EQ(Record(), before) << c.Name << " changes nothing";
    }
}

TEST_F(DevServerStoryOfferTest, ATigerTaskStoresItsBuildingsAndPaysItsExtraItems)
{
    const int crystals = Crystals();
    const int coins = Record()["items"].value("1", 0);
    const Json ended = Command("story_action_task_end", {{"aid", TIGER}, {"task", 1}});
    ASSERT_FALSE(ended.contains("error")) << ended.dump();
    EXPECT_EQ(Crystals(), crystals + 3);
    EXPECT_EQ(Record()["items"].value("1", 0), coins + 50) << "the extra items";
    EXPECT_EQ(Changed(ended)["store"]["851"], 1) << "the task's building";
    EXPECT_EQ(Changed(ended)["store"]["400"], 2) << "the extra buildings";
    EXPECT_FALSE(Changed(ended)["store"].contains("401")) << "an entry without a count gives nothing";
}

TEST_F(DevServerStoryOfferTest, ACircusTaskTakesTheItemsHandedInAndIsRefusedWithoutThem)
{
    const Json first = Command("story_action_task_end", {{"aid", CIRCUS}, {"task", 1}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    // The reply carries the new total, not the difference: 5 held - 3 handed in = 2.
    EXPECT_EQ(Changed(first)["items"][std::to_string(WHEAT)], 2);
    EXPECT_EQ(Changed(first)["store"]["400"], 1) << "the decoration the arena presents";

    const Json before = Record();
    // Task 2 is active like task 1 was, so the missing third wheat is what the refusal rests on.
    // This holds only after the first task has taken its three.
    EXPECT_TRUE(Command("story_action_task_end", {{"aid", CIRCUS}, {"task", 2}}).contains("error")) << "two wheat left";
    EXPECT_EQ(Record(), before) << "a refusal changes nothing";
}

TEST_F(DevServerStoryOfferTest, AStoryOfferEndsOnlyOnceEveryTaskHasEnded)
{
    const Json before = Record();
    // Tasks 1 and 5 of the workshop offer are still active and task 2 waits, so the offer can't
    // end yet.
    EXPECT_TRUE(Command("story_action_end", {{"id", WORKSHOP}}).contains("error"));
    EXPECT_EQ(Record(), before) << "a refusal changes nothing";

    const int crystals = Crystals();
    const Json ended = Command("story_action_end", {{"id", ZOO}});
    ASSERT_FALSE(ended.contains("error")) << ended.dump();
    EXPECT_EQ(Crystals(), crystals + 10);
    // The finished offer stays in the record under its key with its id set to 0; it is not
    // removed.
    EXPECT_EQ(Story(ZOO)["id"], 0) << "the offer is disabled";
}

TEST_F(DevServerStoryOfferTest, TheSocialGroupGiftWaitsForTheStepAndIsGivenOnce)
{
    const Json before = Record();
    EXPECT_TRUE(Command("actionrwrs", {{"aid", SOCIAL}}).contains("error")) << "not joined yet";
    EXPECT_EQ(Record(), before);

    const int crystals = Crystals();
    const Json gift = Command("actionrwrs", {{"aid", JOINED}});
    ASSERT_FALSE(gift.contains("error")) << gift.dump();
    EXPECT_EQ(Crystals(), crystals + 7);
    // The step is still 1 from the fixture, so having joined is not enough for a second gift; the
    // crystals stay at the first total, 7 above the start.
    EXPECT_TRUE(Command("actionrwrs", {{"aid", JOINED}}).contains("error")) << "given once";
    EXPECT_EQ(Crystals(), crystals + 7);
}

TEST_F(DevServerStoryOfferTest, TheSocialGroupStepNeedsANetworkWithAGroup)
{
    const Json before = Record();
    // The offer's "links" list holds "vk" alone. A network outside the list and an empty name are
    // both turned down, and the step stays 0.
    for (const char* link : {"ok", ""}) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(Command("actionstep", {{"aid", SOCIAL}, {"link", link}}).contains("error"));
    }
    EXPECT_EQ(Record(), before);

    // This is the same offer that was refused its gift at step 0. The accepted step moves "stp"
    // from 0 to 1, which is what the gift command below depends on.
    const Json step = Command("actionstep", {{"aid", SOCIAL}, {"link", "vk"}});
    ASSERT_FALSE(step.contains("error")) << step.dump();
    EXPECT_EQ(Changed(step)["action"][std::to_string(SOCIAL)]["stp"], 1);
    const int crystals = Crystals();
    ASSERT_FALSE(Command("actionrwrs", {{"aid", SOCIAL}}).contains("error")) << "the step earns the gift";
    EXPECT_EQ(Crystals(), crystals + 7);
}
