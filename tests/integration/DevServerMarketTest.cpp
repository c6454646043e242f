// The development server's roadside stall, teletype, grill bar and bank packs
// on the sample player: its stall of four slots (slot 1 sells 2 wheat for 8
// coins, slot 2 was sold for 6, one promotion held), the sample seller's stall
// (slot 1: 5 wheat for 20 coins, slot 3: 2 corn for 15), the second sample
// player's, the neighbour Mira's ("9001": slot 1: 3 wheat for 12 coins, slot
// 2: 4 corn for 18), a teletype with Mira's advert, a grill bar whose slot 1
// asks for 3 wheat and whose slot 2 rests, and the bank's packs; the player
// holds 1500 coins, 25 crystals and 12 wheat.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends the stall, teletype, grill bar and bank commands to the server and follows the player's
// balances from step to step. Within a test the expected numbers build on the commands before
// them, so moving, adding or removing a command shifts the figures after it. Refusals are sent
// after the successful steps they depend on, and several tests then read the saved record again to
// show that nothing was taken. Running timers are compared with lower bounds, because the clock
// moves on between the command and the check.
constexpr int MARKET_WHEAT = 10;
constexpr const char* SELLER = "sample_seller";
constexpr const char* SECOND_PLAYER = "9001";

class DevServerMarketTest : public DevServerMapTest {
protected:
    // Reads the count from the changed player data in an answer, not from the saved record; an
    // item the answer leaves out counts as 0.
    int Held(const Json& answer, int id) { return Changed(answer)["items"].value(std::to_string(id), 0); }
};

TEST_F(DevServerMarketTest, TheSellerPutsUpGoodsPromotesClearsAndCollects)
{
    const Json own = Command("rsshopinfo", {{"id", Player.Uid}});
    EXPECT_EQ(Changed(own)["rsshop"]["slots"], 4);

    // Three of the 12 wheat leave for the slot, and the one promotion held is spent with them.
    Json answer = Command("rsshopaddit", {{"id", 3}, {"it", MARKET_WHEAT}, {"cnt", 3}, {"rcnt", 10}, {"tp", 1}, {"need_place", 0}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json stall = Changed(answer)["rsshop"];
    EXPECT_EQ(stall["data"]["3"]["it"], Json::parse(R"({"id": 10, "cnt": 3, "rcnt": 10})"));
    EXPECT_GE(stall["data"]["3"]["ad"].get<std::int64_t>(), WallSecondsNow() + 590);
    EXPECT_EQ(stall["adb"], 0) << "the last promotion is spent";
    EXPECT_GE(stall["ad"].get<std::int64_t>(), WallSecondsNow() + 3590) << "and the cooldown starts";
    EXPECT_EQ(Held(answer, MARKET_WHEAT), 9);

    // Crystals from here on: 25 - 2 = 23 to promote, 21 after buying a promotion, 20 after
    // clearing slot 1, 15 after the new slot.
    answer = Command("rsshopadadd", {{"id", 3}});
    EXPECT_EQ(Held(answer, 2), 23) << "no free promotion: two crystals";
    answer = Command("rsshopadbuy", Json::object());
    EXPECT_EQ(Changed(answer)["rsshop"]["adb"], 1);
    EXPECT_EQ(Held(answer, 2), 21);
    answer = Command("rsshopclnslot", {{"id", 1}});
    EXPECT_EQ(Changed(answer)["rsshop"]["data"]["1"], Json::object());
    EXPECT_EQ(Held(answer, 2), 20);
    answer = Command("rsshoprwrd", {{"id", 2}});
    EXPECT_EQ(Held(answer, 1), 1506);
    // This request is accepted once; with five slots the same k is refused below.
    answer = Command("rsshopaddslot", {{"k", 0}});
    EXPECT_EQ(Changed(answer)["rsshop"]["slots"], 5);
    EXPECT_EQ(Held(answer, 2), 15);

    // The cases lean on what the steps above left: slot 1 is empty, slot 2 is collected, slot 3 is
    // taken, a promotion is held and the stall has five slots. The cases of goods not held and of
    // no price aim at the empty slot 1, so the slot itself gives no cause to refuse.
    ExpectRefused({
        {"a taken slot", "rsshopaddit", {{"id", 3}, {"it", MARKET_WHEAT}, {"cnt", 1}, {"rcnt", 1}}},
        {"no such slot", "rsshopaddit", {{"id", 9}, {"it", MARKET_WHEAT}, {"cnt", 1}, {"rcnt", 1}}},
        {"goods not held", "rsshopaddit", {{"id", 1}, {"it", MARKET_WHEAT}, {"cnt", 50}, {"rcnt", 1}}},
        {"no price", "rsshopaddit", {{"id", 1}, {"it", MARKET_WHEAT}, {"cnt", 1}, {"rcnt", 0}}},
        {"a promotion while one is due", "rsshopadbuy", Json::object()},
        {"promoting an empty slot", "rsshopadadd", {{"id", 1}}},
        {"clearing an empty slot", "rsshopclnslot", {{"id", 1}}},
        {"collected already", "rsshoprwrd", {{"id", 2}}},
        {"nothing sold", "rsshoprwrd", {{"id", 3}}},
        {"the step of the stall before", "rsshopaddslot", {{"k", 0}}},
        {"someone else's uid", "rsshopinfo", {{"id", "nobody"}}},
    });
    const Json record = Record();
    EXPECT_EQ(record["rsshop"]["slots"], 5) << "saved";
    EXPECT_EQ(record["items"]["2"], 15) << "a refusal changes nothing";
}

TEST_F(DevServerMarketTest, GoodsOfTheSampleSellerAreBoughtOnce)
{
    const Json info = Command("rsshopinfo", {{"id", SELLER}});
    EXPECT_EQ(info["users"][SELLER]["rsshop"]["data"]["1"]["it"]["rcnt"], 20);

    const Json bought = Command("rsshopbuy", {{"id", SELLER}, {"slot", 1}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(Held(bought, 1), 1480);
    EXPECT_EQ(Held(bought, MARKET_WHEAT), 17);
    EXPECT_EQ(bought["users"][SELLER]["rsshop"]["data"]["1"]["user"]["info"]["uid"], Player.Uid);

    const Json again = Command("rsshopbuy", {{"id", SELLER}, {"slot", 1}});
    // A sold slot is reported inside the changed stall data, with the slot's number, and so is
    // checked here rather than among the refusals.
    EXPECT_EQ(Changed(again)["rsshop"], Json::parse(R"({"error": 1, "error_slot": 1})")) << "sold already";
    ExpectRefused({
        {"an empty slot's number past the stall", "rsshopbuy", {{"id", SELLER}, {"slot", 5}}},
        {"an unknown seller", "rsshopbuy", {{"id", "nobody"}, {"slot", 3}}},
    });
    EXPECT_EQ(Record()["items"]["1"], 1480);
}

TEST_F(DevServerMarketTest, TheTeletypeIsFreeWhenDueAndBoughtBefore)
{
    Json answer = Command("teletypeup", Json::object());
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json teletype = Changed(answer)["tt"];
    EXPECT_GE(teletype["tm"].get<std::int64_t>(), WallSecondsNow() + 3590);
    ASSERT_EQ(teletype["ads"].size(), 4u) << "the two selling slots of each sample stall";
    EXPECT_EQ(teletype["ads"][0]["user"]["info"]["uid"], SELLER);
    // The adverts run stall by stall and slot by slot: index 1 is the sample seller's slot 3 with
    // corn, index 3 the second player's slot 2.
    EXPECT_EQ(teletype["ads"][1]["it"]["id"], 11);
    EXPECT_EQ(teletype["ads"][3]["user"]["info"]["uid"], SECOND_PLAYER);
    EXPECT_EQ(teletype["ads"][3]["it"], Json::parse(R"({"id": 11, "cnt": 4, "rcnt": 18})"));

    ExpectRefused({
        {"free before the timer", "teletypeup", Json::object()},
        {"bought with an advert", "teletypeup", {{"buy", 1}, {"adp_id", 3}}},
    });
    // Paying a crystal passes the running timer: 25 - 1 = 24.
    answer = Command("teletypeup", {{"buy", 1}});
    EXPECT_EQ(Held(answer, 2), 24);
    answer = Command("teletypeup", {{"adp_id", 3}, {"stm", 1}, {"tp", 1}});
    EXPECT_FALSE(answer.contains("error")) << "an advert refreshes for free";
}

TEST_F(DevServerMarketTest, GoodsOfAnotherPlayerAreSoldOnceAndItsOwnerTakesTheCoinsOnce)
{
    const Credentials seller = Register();
    // Sends a command under the seller's credentials instead of Player's; the request is a copy,
    // since the action and area are written into it.
    auto asSeller = [&](const std::string& action, Json request) {
        request["action"] = action;
        request["areaid"] = 1;
        return Api(request, seller).First();
    };
    Json answer = asSeller("rsshopaddit", {{"id", 3}, {"it", MARKET_WHEAT}, {"cnt", 3}, {"rcnt", 10}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();

    const Json stall = Command("rsshopinfo", {{"id", seller.Uid}})["users"][seller.Uid]["rsshop"];
    EXPECT_EQ(stall["data"]["3"]["it"], Json::parse(R"({"id": 10, "cnt": 3, "rcnt": 10})")) << "kept on the seller's record";

    answer = Command("rsshopbuy", {{"id", seller.Uid}, {"slot", 3}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The buyer pays 1500 - 10 coins and gets 12 + 3 wheat; the seller's 10 coins come with
    // rsshoprwrd below.
    EXPECT_EQ(Held(answer, 1), 1490);
    EXPECT_EQ(Held(answer, MARKET_WHEAT), 15);
    EXPECT_EQ(answer["users"][seller.Uid]["rsshop"]["data"]["3"]["user"]["info"]["uid"], Player.Uid);
    answer = Command("rsshopbuy", {{"id", seller.Uid}, {"slot", 3}});
    EXPECT_EQ(Changed(answer)["rsshop"]["error"], 1) << "sold already";
    EXPECT_EQ(Record()["items"]["1"], 1490) << "paid once";

    answer = asSeller("rsshoprwrd", {{"id", 3}});
    // The newly registered seller starts with 1500 coins too: 1500 + 10 = 1510.
    EXPECT_EQ(answer["users"][seller.Uid]["items"]["1"], 1510);
    EXPECT_TRUE(asSeller("rsshoprwrd", {{"id", 3}}).contains("error")) << "the coins are taken once";

    answer = Command("rsshopbuy", {{"id", SECOND_PLAYER}, {"slot", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Held(answer, 1), 1478) << "the second sample player's 3 wheat for 12";
    // Slot 1 of the player's own stall does have wheat for sale, so the owner is the reason to
    // refuse.
    EXPECT_TRUE(Command("rsshopbuy", {{"id", Player.Uid}, {"slot", 1}}).contains("error")) << "not from the own stall";
}

TEST_F(DevServerMarketTest, AGrillBarOrderTakesItsItemsAndRestsUntilSpedUp)
{
    Json answer = Command("grillbar_order_end", {{"slot_id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // The order takes 3 of the 12 wheat and pays 40 coins.
    EXPECT_EQ(Held(answer, MARKET_WHEAT), 9);
    EXPECT_EQ(Held(answer, 1), 1540);
    const Json slots = Changed(answer)["grillbar"]["orders"]["slots"];
    EXPECT_EQ(slots.size(), 1u) << "the changed slot alone";
    EXPECT_GE(slots["1"]["tm"].get<std::int64_t>(), WallSecondsNow() + 890);
    EXPECT_EQ(slots["1"]["in_items"][0]["cnt"], 3) << "the slot keeps what it asks for";

    // Slot 1 rests because of the order just finished, slot 2 since the sample record; slot 7 does
    // not exist.
    ExpectRefused({
        {"resting", "grillbar_order_end", {{"slot_id", 1}}},
        {"resting from the start", "grillbar_order_end", {{"slot_id", 2}}},
        {"no such slot", "grillbar_order_end", {{"slot_id", 7}}},
        {"nothing to speed up", "grillbar_order_speedup", {{"slot_id", 7}}},
    });
    // Two crystals, 25 - 2 = 23, end the rest by moving its timer to now or earlier.
    answer = Command("grillbar_order_speedup", {{"slot_id", 1}});
    EXPECT_EQ(Held(answer, 2), 23);
    EXPECT_LE(Changed(answer)["grillbar"]["orders"]["slots"]["1"]["tm"].get<std::int64_t>(), WallSecondsNow());
    EXPECT_TRUE(Command("grillbar_order_speedup", {{"slot_id", 1}}).contains("error")) << "no longer resting";
    // The same order can be filled again, as 9 wheat still cover the 3 it asks for.
    EXPECT_FALSE(Command("grillbar_order_end", {{"slot_id", 1}}).contains("error"));
}

TEST_F(DevServerMarketTest, BankPacksAreTakenByHowTheyAreSold)
{
    Json answer = Command("bankpack", {{"id", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // Pack 1 trades 5 crystals for 500 coins: 25 - 5 = 20 and 1500 + 500 = 2000.
    EXPECT_EQ(Held(answer, 2), 20);
    EXPECT_EQ(Held(answer, 1), 2000);
    EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 500}])"));
    EXPECT_EQ(answer["drop"][0]["show"], true) << "the counts come with the items";

    answer = Command("bankpack", {{"id", 2}});
    // The coins add up pack by pack: 2000 + 50 free, + 100 for the advert, + 300 for 3 crystals,
    // which ends at 2450.
    EXPECT_EQ(Held(answer, 1), 2050);
    EXPECT_EQ(Changed(answer)["bank_packs"]["1"]["1"].size(), 2u) << "a free pack is taken once";
    answer = Command("bankpack", {{"id", 3}, {"adp_id", 7}, {"stm", 1}, {"tp", 1}});
    EXPECT_EQ(Held(answer, 1), 2150);
    answer = Command("bankpack", {{"id", 12}});
    EXPECT_EQ(Held(answer, 2), 17) << "a mini-game pack costs its price";
    EXPECT_EQ(Held(answer, 1), 2450);

    // Pack 3 was given above with an adp_id; the same pack without one is refused.
    ExpectRefused({
        {"the free pack again", "bankpack", {{"id", 2}}},
        {"an advert pack without the advert", "bankpack", {{"id", 3}}},
        {"a pack of the store", "bankpack", {{"id", 11}}},
        {"no such pack", "bankpack", {{"id", 99}}},
    });
    EXPECT_EQ(Record()["items"]["1"], 2450);
}

} // namespace
