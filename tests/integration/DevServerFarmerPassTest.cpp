// The development server's farmer pass on the sample player: pass 501 with a
// free prize at 5 tokens (item 10 ×5), a premium one at 15 and a free one at
// 30 (300 coins); the player holds 20 tokens, one ticket of each kind and a
// board of two car orders paying coins.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Claims prizes, starts and closes the pass and spends tickets, each through a server command. The
// fixture writes a known token count, tickets and order board into the player file before the
// server starts, so the expected amounts follow from those numbers. Answers show what one command
// changed, while Record and Pass log in again to show what the server kept. Within a test the
// commands build on each other, so their order matters.
constexpr int PASS = 501;

class DevServerFarmerPassTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // Items 42 and 43 are the tickets for the car board and the train. Both orders pay
            // item 1 only, so any order paying item 40 later on came from a ticket.
            player["items"]["40"] = 20;
            player["items"]["42"] = 1;
            player["items"]["43"] = 1;
            player["action"]["501"]["stp"] = 0;
            player["cordr2"] = Json::parse(R"({"orders": {"1": {"it": [{"id": 10, "cnt": 2}], "rit": [{"id": 1, "cnt": 20}],
                "tm": 0}, "2": {"it": [{"id": 11, "cnt": 2}], "rit": [{"id": 1, "cnt": 20}], "tm": 0}}})");
        });
        DevServerMapTest::SetUp();
    }

    // Asks the server anew on each call, so a copy taken before a command does not show its
    // effect.
    Json Pass() { return Record()["action"][std::to_string(PASS)]; }
};

TEST_F(DevServerFarmerPassTest, OnePrizeIsTakenOnceWhenItsTokensAreHeldAndItIsFreeOrBought)
{
    const Json answer = Command("actionrwrs", {{"aid", PASS}, {"id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The player starts with 12 of item 10, and the prize adds 5.
    EXPECT_EQ(Changed(answer)["items"]["10"], 17);
    EXPECT_EQ(Changed(answer)["action"]["501"]["stage"]["1"]["end"], 1);
    ASSERT_EQ(answer["drop"].size(), 1u);
    EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 10, "cnt": 5}])"));

    struct Refused {
        const char* Name;
        Json Request;
    };
    // Each case fails for its own reason. Prize 1 was taken by the command above, so this list
    // must run after it. Prize 2 needs 15 tokens and 20 are held, so only the missing purchase
    // stops it. Prize 3 needs 30, so the tokens stop it although it is free.
    const std::vector<Refused> cases = {
        {"taken already", {{"aid", PASS}, {"id", 1}}},
        {"premium not bought", {{"aid", PASS}, {"id", 2}}},
        {"tokens not reached", {{"aid", PASS}, {"id", 3}}},
        {"no such prize", {{"aid", PASS}, {"id", 9}}},
        {"no such pass", {{"aid", 77}, {"id", 1}}},
        {"no pass named", {{"id", 1}}},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command("actionrwrs", item.Request).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["items"]["10"], 17) << "a refusal changes nothing";
    // Prize 3 pays 300 coins, so a wrongly granted claim would show here as 1800.
    EXPECT_EQ(record["items"]["1"], 1500);
}

// The first prize also names a decoration (the zoo's incubator, entity 340).
class DevServerFarmerPassDecorTest : public DevServerFarmerPassTest {
protected:
    void SetUp() override
    {
        // The base SetUp edits the same file again but sets other keys, so the eid stays; it also
        // starts the server, so this edit has to precede it.
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["action"]["501"]["stage"]["1"]["eid"] = 340; });
        DevServerFarmerPassTest::SetUp();
    }
};

TEST_F(DevServerFarmerPassDecorTest, ADecorationPrizeGoesToTheStashBesideItsItems)
{
    const Json answer = Command("actionrwrs", {{"aid", PASS}, {"id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["store"]["340"], 1) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"]["10"], 17);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", PASS}, {"id", 1}}).contains("error"));
    EXPECT_EQ(Record()["store"]["340"], 1) << "a prize taken once stores its decoration once";
}

TEST_F(DevServerFarmerPassTest, AllPrizesTakeWhatIsReachedAndClosingEndsThePass)
{
    // No prize id is sent, so the command covers every prize that can be taken, and close ends the
    // pass in the same step.
    const Json answer = Command("actionrwrs", {{"aid", PASS}, {"close", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["drop"].size(), 1u) << "the premium prize is not bought, the last not reached";
    EXPECT_EQ(Changed(answer)["items"]["10"], 17);
    const Json pass = Pass();
    // Closing drops the id and the stages but leaves the entry with its type, so the entry's
    // presence alone does not mean a running pass.
    EXPECT_FALSE(pass.contains("id")) << pass.dump();
    EXPECT_FALSE(pass.contains("stage"));
    EXPECT_EQ(pass["type"], "fp");
    EXPECT_TRUE(Command("actionstep", {{"aid", PASS}, {"car_order", 2}}).contains("error")) << "the pass has ended";
}

TEST_F(DevServerFarmerPassTest, TheStartStepStartsThePass)
{
    const Json answer = Command("actionstep", {{"aid", PASS}, {"car_order", 2}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["action"]["501"]["stp"], 1);
    // Read back with a new login, since the answer alone would not prove that the step was stored.
    EXPECT_EQ(Pass()["stp"], 1) << "the stored player keeps the tutorial's step";
    EXPECT_TRUE(Command("actionstep", {{"aid", 77}}).contains("error"));
}

TEST_F(DevServerFarmerPassTest, ATicketBecomesAPassOrderOfTheBoardOrOfTheTrain)
{
    const Json car = Command("actionfporder", {{"point", "car_order2"}});
    ASSERT_FALSE(car.contains("error")) << car.dump();
    const Json changed = Changed(car);
    EXPECT_EQ(changed["items"]["42"], 0);
    // Counts prizes of item 40 over the whole board. It held none before, so exactly 1 means that
    // the ticket turned one order and left the other as it was.
    int paying = 0;
    for (const Json& order : changed["cordr2"]["orders"]) {
        for (const Json& prize : order["rit"]) {
            paying += prize["id"] == 40 ? 1 : 0;
        }
    }
    EXPECT_EQ(paying, 1) << changed.dump();
    EXPECT_TRUE(Command("actionfporder", {{"point", "car_order"}}).contains("error")) << "no ticket left";

    // The train spends item 43, so it still works after the car ticket is gone.
    const Json train = Command("actionfporder", {{"point", "train"}});
    ASSERT_FALSE(train.contains("error")) << train.dump();
    EXPECT_EQ(Changed(train)["items"]["43"], 0);
    EXPECT_EQ(Changed(train)["action"]["501"]["p"]["train"]["free"], 1);
    EXPECT_TRUE(Command("actionfporder", {{"point", "moon"}}).contains("error"));
}

} // namespace
