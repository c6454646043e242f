// The development server's helicopter task board on the sample player: slot 1
// offers order 11 (3 of it for 40 score), slot 2 waits for a long time. Here
// the catalogue also has the estate currency (item 95), and the player starts
// with 250 score and one flight left.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The score exchange pays in this item, which SetUp adds to the catalogue.
constexpr int BOARD_CURRENCY = 95;
constexpr int BOARD_CRYSTALS = 2;

// Prepares a board on which limits are close: one flight, so that a single activation uses them
// up, and a score that is not a whole multiple of the exchange's need.
class DevServerEstateOrderTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "static" / "items.json",
            [](Json& items) { items["items"]["95"] = Json{{"id", BOARD_CURRENCY}, {"#id", "estate_money"}}; });
        Edit(Server.DataFolder() / "player.json", [](Json& player) { 
            // Two full needs of 100 and a remainder of 50.
            player["estate_orders"]["score"] = 250;
            player["estate_orders"]["flights_left"] = 1;
        });
        DevServerMapTest::SetUp();
    }

    Json Board(const Json& answer) const { return Changed(answer)["estate_orders"]; }
    int Held(const Json& answer, int id) const { return Changed(answer)["items"].value(std::to_string(id), 0); }

    // One command expected to fail; Name only labels the case in the test output.
    struct Refused {
        const char* Name;
        const char* Action;
        Json Request;
    };

    // Checks only that each command answers with an error, not that the record is unchanged; the
    // tests see that from the values they expect afterwards. A case that fails does not stop the
    // ones after it.
    void ExpectAllRefused(const std::vector<Refused>& cases)
    {
        for (const Refused& item : cases) {
            SCOPED_TRACE(item.Name);
            EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
        }
    }
};

// Takes the order of slot 1 through the helicopter: activation, progress, completion, then the
// rest that follows the last flight.
TEST_F(DevServerEstateOrderTest, AnOrderIsTakenCompletedOnceItsProgressIsCountedAndPaysItsScore)
{
    ExpectAllRefused({
        {"the slot still waits", "estate_order_activation", {{"slot", 2}}},
        {"no such slot", "estate_order_activation", {{"slot", 7}}},
        {"nothing in the helicopter", "estate_order_end", Json::object()},
    });
    // The flight is spent on taking the order, not on finishing it: "flights_left" falls from 1 to
    // 0 here.
    Json answer = Command("estate_order_activation", {{"slot", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Board(answer)["flights_left"], 0);
    EXPECT_EQ(Board(answer)["active_slot"], 1);
    EXPECT_EQ(Board(answer)["order_type"], 11);
    EXPECT_EQ(Board(answer)["order_data"]["type"], "end_item_contract");
    EXPECT_FALSE(Board(answer)["data"]["1"].contains("data")) << "the slot's order went into the helicopter";

    ExpectAllRefused({
        {"one order at a time", "estate_order_activation", {{"slot", 1}}},
        {"short of its count", "estate_order_end", Json::object()},
    });
    // Progress is reported through the control call, not by a player's command. It needs a known
    // player and an order under way; otherwise the status is 400. The 3 reported is the whole
    // count order 11 asks for.
    EXPECT_EQ(Control("estate_order_progress", {{"uid", "nobody"}, {"progress", 3}}).Status, 400u);
    EXPECT_EQ(Control("estate_order_progress", {{"uid", Player.Uid}, {"progress", 3}}).Status, 200u);

    answer = Command("estate_order_end", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // 250 + 40. The order leaves the helicopter with its score, which is why the same progress
    // call is refused at the end.
    EXPECT_EQ(Board(answer)["score"], 290);
    EXPECT_FALSE(Board(answer).contains("active_slot"));
    EXPECT_GE(Board(answer)["free_tm"].get<std::int64_t>(), WallSecondsNow() + 3590) << "the last flight starts the rest";
    EXPECT_TRUE(Command("estate_order_free", Json::object()).contains("error")) << "the rest is not over";
    EXPECT_EQ(Control("estate_order_progress", {{"uid", Player.Uid}, {"progress", 3}}).Status, 400u)
        << "no order in the helicopter";
}

TEST_F(DevServerEstateOrderTest, ScoreIsExchangedForEachFullNeed)
{
    // One command exchanges as many full needs as the score holds: 250 gives 2 of the currency and
    // keeps 50, too little for a second exchange.
    Json answer = Command("estate_order_reward", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, BOARD_CURRENCY), 2);
    EXPECT_EQ(Board(answer)["score"], 50);
    EXPECT_TRUE(Command("estate_order_reward", Json::object()).contains("error")) << "50 of 100";
}

TEST_F(DevServerEstateOrderTest, WaitsAreSpedUpFlightsBoughtAndAnOfferedOrderDeletedForAFlight)
{
    // Slot 2 waits at a price of 5 crystals, slot 1 has no wait to shorten, and flights cost 10. A
    // delete without a slot means the order in the helicopter, and there is none.
    ExpectAllRefused({
        {"the wrong price", "estate_order_speedup", {{"slot", 2}, {"c", 1}}},
        {"no wait", "estate_order_speedup", {{"slot", 1}, {"c", 3}}},
        {"the wrong crystals", "estate_order_buy", {{"slot", 1}, {"c", 1}}},
        {"no offer", "estate_order_buy", {{"slot", 7}, {"c", 10}}},
        {"flights are left", "estate_order_free", Json::object()},
        {"nothing in the helicopter", "estate_order_delete", Json::object()},
    });
    // Leaves 20 of 25 crystals and ends the wait of slot 2, which the later steps use.
    Json answer = Command("estate_order_speedup", {{"slot", 2}, {"c", 5}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, BOARD_CRYSTALS), 20);

    // 10 crystals buy three flights: 1 becomes 4.
    answer = Command("estate_order_buy", {{"slot", 1}, {"c", 10}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Board(answer)["flights_left"], 4);
    EXPECT_EQ(Held(answer, BOARD_CRYSTALS), 10);

    // With an "adp_id" in place of "c" no crystals are taken, and the gain is two flights, not
    // three.
    answer = Command("estate_order_buy", {{"slot", 2}, {"adp_id", 4}});
    EXPECT_EQ(Board(answer)["flights_left"], 6) << "an advert pays for two more";
    EXPECT_EQ(Held(answer, BOARD_CRYSTALS), 10);

    // Naming a slot deletes the order offered there. The slot stays on the board without its
    // "data", so a second deletion finds nothing to remove.
    answer = Command("estate_order_delete", {{"slot", 2}});
    EXPECT_EQ(Board(answer)["flights_left"], 5) << "a deletion costs a flight";
    EXPECT_FALSE(Board(answer)["data"]["2"].contains("data"));
    EXPECT_TRUE(Command("estate_order_delete", {{"slot", 2}}).contains("error")) << "deleted already";
}

} // namespace
