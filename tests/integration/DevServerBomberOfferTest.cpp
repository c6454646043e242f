// The development server's bomber offers: the sample player's walking bomber
// (offer 503, over, with a prize of 150 coins waiting, step 0) and a clearing
// offer 504 for the rock (5) and the bench (6) of the farm, priced 50 coins or
// one ticket 20, and its copy 505 for two fields (7 and 8).

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int WALKER = 503;
constexpr int CLEARING = 504;

class DevServerBomberOfferTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        // Offer 505 is a copy of 504 with its own id and objects, so price, ticket and drop are
        // the same and the two ways of paying can be tried on one player.
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["action"]["504"] = Json::parse(R"({"id": 504, "type": "bb", "tm": 2000000000,
                "its": {"id": 1, "cnt": 50}, "ticket": 20, "rm_its": [{"id": 10, "cnt": 3}],
                "objs": [{"id": 1, "cnt": 5}, {"id": 1, "cnt": 6}]})");
            player["action"]["505"] = player["action"]["504"];
            player["action"]["505"]["id"] = 505;
            player["action"]["505"]["objs"] = Json::parse(R"([{"id": 1, "cnt": 7}, {"id": 1, "cnt": 8}])");
        });
        DevServerMapTest::SetUp();
    }

    Json Offer(int id) { return Record()["action"][std::to_string(id)]; }

    // Each row of the farm's map starts with the object's id; the search stops at the first match
    // and gives false for an empty map.
    static bool OnMap(const Json& record, int objectId)
    {
        for (const Json& row : record["maps"]["1"]["map"]) {
            if (row[0] == objectId) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(DevServerBomberOfferTest, TheWalkersStepRisesAndItsPrizeIsGivenOnce)
{
    // The walker starts at step 0, so one call must bring it to 1.
    const Json step = Command("actionstep", {{"aid", WALKER}, {"pay", 0}});
    ASSERT_FALSE(step.contains("error")) << step.dump();
    EXPECT_EQ(Changed(step)["action"]["503"]["stp"], 1);

    const Json prize = Command("actionrwrs", {{"aid", WALKER}});
    ASSERT_FALSE(prize.contains("error")) << prize.dump();
    // The player starts with 1500 coins and the waiting prize is 150. The stored total rises, yet
    // the answer leaves the items out, or the client would count the prize twice.
    EXPECT_EQ(Record()["items"]["1"], 1650);
    EXPECT_FALSE(Changed(prize).contains("items")) << "the client adds the walker's drop itself";
    ASSERT_EQ(prize["drop"].size(), 1u);
    EXPECT_EQ(prize["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 150}])"));
    EXPECT_FALSE(Changed(prize)["action"]["503"].contains("rits")) << "the offer is left without its prize";

    // A repeated claim on a walker succeeds but gives no drop, unlike a clearing, whose second
    // claim is an error.
    const Json again = Command("actionrwrs", {{"aid", WALKER}});
    EXPECT_FALSE(again.contains("error")) << "the client claims once more when it disposes of the offer";
    EXPECT_FALSE(again.contains("drop")) << again.dump();
    EXPECT_EQ(Record()["items"]["1"], 1650) << "the prize is given once";
}

TEST_F(DevServerBomberOfferTest, AClaimedClearingIsPaidTakesItsObjectsOffAndDropsItsItems)
{
    // The last three numbers are the totals held after the row, not the amounts it changes.
    struct Case {
        const char* Name;
        Json Request;
        std::vector<int> Cleared;
        int Coins;
        int Tickets;
        int Dropped;
    };
    // Both rows run on the same player, so the totals carry over and the order matters. The first
    // pays 50 of 1500 coins, keeps the 3 tickets and raises item 10 from 12 to 15. The second pays
    // one ticket, leaving 2, keeps the 1450 coins and raises item 10 to 18.
    const std::vector<Case> cases = {
        {"for the price", {{"aid", CLEARING}}, {5, 6}, 1450, 3, 15},
        {"for a held ticket", {{"aid", CLEARING + 1}, {"ticket", 1}}, {7, 8}, 1450, 2, 18},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        const Json answer = Command("actionrwrs", item.Request);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 10, "cnt": 3}])"));
        // Unlike the walker's prize, the new total is in the answer itself, which is why the drop
        // is marked with show.
        EXPECT_EQ(Changed(answer)["items"]["10"], item.Dropped);
        EXPECT_TRUE(answer["drop"][0].value("show", false)) << "counted in the answer, the drop is only shown";
        const Json record = Record();
        EXPECT_EQ(record["items"]["1"], item.Coins);
        EXPECT_EQ(record["items"]["20"], item.Tickets);
        EXPECT_EQ(record["items"]["10"], item.Dropped);
        for (const int cleared : item.Cleared) {
            EXPECT_FALSE(OnMap(record, cleared)) << cleared;
        }
        // Object 9 is in neither offer's list, so it shows that only the listed objects are taken
        // off.
        EXPECT_TRUE(OnMap(record, 9)) << "other objects stay";
        EXPECT_TRUE(Command("actionrwrs", item.Request).contains("error")) << "the offer has ended";
    }
}

TEST_F(DevServerBomberOfferTest, ARejectedClearingEndsWithoutTouchingTheFarmAndOtherOffersGoToThePass)
{
    // With close the same command turns the offer down: no coins are paid and the rock stays. The
    // offer is over all the same, so a later claim at the full price is refused.
    const Json closed = Command("actionrwrs", {{"aid", CLEARING}, {"close", 1}});
    ASSERT_FALSE(closed.contains("error")) << closed.dump();
    const Json record = Record();
    EXPECT_TRUE(OnMap(record, 5));
    EXPECT_EQ(record["items"]["1"], 1500);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", CLEARING}}).contains("error"));

    // The step command serves more than bombers: an id that is no offer is refused, while offer
    // 501 still gets its answer.
    EXPECT_TRUE(Command("actionstep", {{"aid", 777}}).contains("error"));
    const Json pass = Command("actionstep", {{"aid", 501}});
    EXPECT_FALSE(pass.contains("error")) << "the farmer pass still answers its step";
}
