// The car-order commands against a scripted server: a send pays the items and
// queues "carorderend2", a delete "carorderdel2", a speed-up "carorderup2"
// with its price; each answer clears the slot's pending mark and its "cordr2"
// section brings the slot's next order and the car's reward.

#include "game/Static/CatalogueFixture.h"
#include "game/User/OrdersPlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "Static/CarOrders/CarOrderSource.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Plays each car-order command from the player's call to the server's answer. Offer feeds a slot
// to the board as a server record, AnswerWith scripts the reply, the order's method changes the
// player's counts and queues the command, and RunUntil turns frames until the answer has been
// applied. A reply has to be scripted before the command that should receive it. The board keeps
// one order object per slot, so a pointer taken from the first Offer shows what later records and
// answers do to it.
constexpr int CAR_COINS = 1;
constexpr int CAR_CRYSTALS = 2;
constexpr int CAR_EGG = 4;
// The ids 40 and 41 are named in the constructor's items.json and spelled out again in the JSON of
// the tests, so they have to change together.
constexpr int FP_TOKEN = 40;
constexpr int FP_DOUBLE = 41;
// Offer writes this slot's key as a literal "3", which must agree with this value.
constexpr int SLOT = 3;
constexpr int HOUR = 3600;

class UserCarOrderCommandsTest : public OrdersPlayerFixture {
protected:
    UserCarOrderCommandsTest()
    {
        // Level 1 has real periods: 3600 seconds for an ordinary order at 10 crystals and 600 for
        // a time-limited one at 4. Level 2 has both periods at zero, for the cases where no price
        // can be worked out. _counts is declared last in the class but is already filled, since
        // members are initialized before the constructor's body runs.
        StartPlayer({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "4": {"id": 4, "#id": "Egg"},
                "40": {"id": 40, "#id": "FarmerToken"}, "41": {"id": 41, "#id": "FarmerDoubleToken"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 100,
                "carorderdata": {"deltm": 3600, "in_it": [{"id": 2, "cnt": 10}],
                    "time_order_pause": 600, "time_order_speedup_m2": 4}},
                "2": {"id": 2, "exp": 200, "carorderdata": {"deltm": 0, "in_it": [{"id": 2, "cnt": 10}],
                    "time_order_pause": 0, "time_order_speedup_m2": 4}}})"},
            {"carorders.json", R"({"7": {"id": 7, "#id": "granny"}})"}},
            _counts);
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
    }

    ~UserCarOrderCommandsTest() override
    {
        // The player's board and the current pass live outside the test object, so they are
        // cleared here to keep a season from reaching the next test.
        Game::User->CarOrders.reset();
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
    }

    // A running farmer-pass season short of its tokens, so that tokens are shown and given.
    static void RunFarmerPass()
    {
        auto pass = std::make_shared<UserOfferFarmerPass>(101);
        pass->Update(*engine::json::FromText<ServerOfferFarmPass>(
            R"({"id": 101, "ttl": 100, "season": 1, "stp": 1, "stage": {"1": {"t": 500}}})"));
        // The end is set after Update so that the season lasts an hour whatever the record said.
        pass->TimeEnd = GameTime::Now() + HOUR;
        UserOfferFarmerPass::CUR_FARMER_PASS = pass;
    }

    static UserCarOrders& Board() { return *Game::User->CarOrders; }

    // The answer's player record carries the given "cordr2" section.
    void AnswerWith(const std::string& section)
    {
        // The section must be a complete JSON object, because it is spliced into the text as it
        // stands.
        _server.Push({200, R"({"responses": [{"users": {"u42": {"info": {"uid": "u42"}, "cordr2": )" + section + "}}}]}"});
    }

    std::shared_ptr<UserCarOrder> Offer(const std::string& slot)
    {
        const auto record = engine::json::FromText<ServerCarOrders>(R"({"orders": {"3": )" + slot + "}}");
        EXPECT_TRUE(record.has_value()) << slot;
        // An update changes only what the record brings, so calling Offer again alters the
        // existing order and leaves its other fields to the rules each test checks.
        Board().Update(&*record);
        return Board().GetById(SLOT);
    }

    // The single game command that reached the server.
    Value SentCommand() const
    {
        // Exactly one request with one command is expected, so a stray or repeated command fails
        // here before its keys are looked at.
        EXPECT_EQ(_server.Requests().size(), 1u);
        const Value batch = SentJson(_server.Requests().front());
        EXPECT_EQ(batch["requests"].size(), 1u);
        return batch["requests"][0];
    }

    std::map<int, int> _counts{{CAR_EGG, 5}, {CAR_CRYSTALS, 20}};
};

TEST_F(UserCarOrderCommandsTest, ASentOrderPaysItsItemsAndTheAnswerBringsTheRewardAndTheNextOrder)
{
    const auto order = Offer(R"({"it": [{"id": 4, "cnt": 3}], "rit": [{"id": 1, "cnt": 40}], "src": 7})");
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->Source, nullptr);
    EXPECT_EQ(order->Source->Id, 7);
    // The test clock stands at 1700000000, so this wait of 1700000600 reads as 600 seconds left
    // further down.
    AnswerWith(R"({"orders": {"3": {"it": [{"id": 4, "cnt": 1}], "tm": 1700000600}}, "reward": [{"id": 1, "cnt": 40}]})");

    ASSERT_TRUE(order->Send(nullptr));
    // The items leave the player at once, 5 - 3 = 2, before the server has answered.
    EXPECT_EQ(Count(CAR_EGG), 2);
    EXPECT_TRUE(order->QuerySended);
    EXPECT_TRUE(Board().WaitingForReward);
    EXPECT_FALSE(order->Send(nullptr)) << "a pending order is not sent twice";
    ASSERT_TRUE(RunUntil([&] { return !order->QuerySended; }, "the send answer"));

    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "carorderend2");
    EXPECT_EQ(sent["id"], SLOT);
    EXPECT_FALSE(Board().WaitingForReward);
    EXPECT_EQ(Board().CurrentReward.Value(), std::vector<ItemCount>{ItemCount(CAR_COINS, 40)});
    EXPECT_EQ(order->NeedItems, std::vector<ItemCount>{ItemCount(CAR_EGG, 1)});
    EXPECT_EQ(order->TimeLeft(), 600);
    EXPECT_EQ(order->Source->Id, 7) << "a record without \"src\" keeps the customer";
}

TEST_F(UserCarOrderCommandsTest, AnOrderThePlayerCannotPayOrThatWaitsIsNotSent)
{
    // Six eggs are asked for and five are held. The next record asks for one, so only its ten
    // seconds of waiting can be the reason for the second refusal.
    const auto order = Offer(R"({"it": [{"id": 4, "cnt": 6}]})");
    EXPECT_FALSE(order->Send(nullptr));
    Offer(R"({"it": [{"id": 4, "cnt": 1}], "tm": 1700000010})");
    EXPECT_FALSE(order->Send(nullptr)) << "the slot still waits";
    // The frames give a wrongly queued command time to reach the server before the test claims
    // there was none.
    Settle(3);
    EXPECT_TRUE(_server.Requests().empty());
    EXPECT_EQ(Count(CAR_EGG), 5);
}

TEST_F(UserCarOrderCommandsTest, FreeAndAdvertOrdersGoWithoutTheirItems)
{
    // The order asks for 50 eggs with 5 held, so being sent at all, and leaving the count at 5,
    // shows that a free order skips both the check and the payment.
    const auto order = Offer(R"({"it": [{"id": 4, "cnt": 50}], "free": true})");
    ASSERT_TRUE(order->Send(nullptr));
    EXPECT_EQ(Count(CAR_EGG), 5);
    ASSERT_TRUE(RunUntil([&] { return !order->QuerySended; }, "the send answer"));
    EXPECT_EQ(SentCommand()["action"], "carorderend2");

    // Unlike the customer, which a record without \"src\" keeps, the free mark falls back to false
    // when it is left out.
    Offer(R"({"it": [{"id": 4, "cnt": 50}]})");
    EXPECT_FALSE(order->Free) << "a record without \"free\" makes it a paid order";
    EXPECT_FALSE(order->CanSend(false, nullptr));
}

TEST_F(UserCarOrderCommandsTest, ADeleteAsksForTheNextOrderAndRefusesAWaitingSlot)
{
    const auto order = Offer(R"({"it": [{"id": 4, "cnt": 1}]})");
    AnswerWith(R"({"orders": {"3": {"it": [{"id": 4, "cnt": 2}], "tm": 1700003600}}})");

    ASSERT_TRUE(order->Remove());
    // Two different rules refuse a delete: here the command is still pending, and after the answer
    // the slot has a wait of its own.
    EXPECT_FALSE(order->Remove()) << "pending";
    ASSERT_TRUE(RunUntil([&] { return !order->QuerySended; }, "the delete answer"));

    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "carorderdel2");
    // The slot id is the command's only key; a delete costs nothing.
    EXPECT_EQ(Keys(sent), (Value{{"id", SLOT}}));
    EXPECT_EQ(order->TimeLeft(), HOUR);
    EXPECT_TRUE(order->IsRemoved());
    EXPECT_FALSE(order->Remove()) << "the slot waits for its next order";
}

TEST_F(UserCarOrderCommandsTest, ASpeedUpPaysCrystalsForTheTimeLeftAndARepeatedWaitStaysCleared)
{
    const auto order = Offer(R"({"it": [{"id": 4, "cnt": 1}], "tm": 1700001800})");
    // 1800 of 3600 seconds are left, so half of the level's 10 crystals are due.
    EXPECT_EQ(order->GetMoney2ForSpeedUp(), 5);
    AnswerWith(R"({"orders": {"3": {"tm": 1700001800}}})");

    ASSERT_TRUE(order->SpeedUp());
    // The wait ends and 5 of the 20 crystals are paid before any answer arrives.
    EXPECT_EQ(order->Time, 0);
    EXPECT_EQ(Count(CAR_CRYSTALS), 15);
    ASSERT_TRUE(RunUntil([this] { return Board().All.size() == 1 && !Updated.empty(); }, "the speed-up answer"));

    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "carorderup2");
    EXPECT_EQ(Keys(sent), (Value{{"id", SLOT}, {"c", 5}}));
    // The answer still names the old wait. The order remembers the end it was bought off from, and
    // a time no later than that does not bring the wait back.
    EXPECT_EQ(order->Time, 0) << "the answer repeated the cleared wait";
    EXPECT_TRUE(order->IsReady());
    EXPECT_FALSE(order->SpeedUp()) << "no wait left to buy off";

    Offer(R"({"tm": 1700000900})");
    EXPECT_EQ(order->Time, 0) << "a wait earlier than the cleared one is ignored as well";
    // 1700003600 lies after the cleared 1700001800, so it counts as a new wait.
    Offer(R"({"tm": 1700003600})");
    EXPECT_EQ(order->TimeLeft(), HOUR) << "a later wait replaces it";
}

TEST_F(UserCarOrderCommandsTest, AnAdvertSpeedUpSendsTheAdvertKeysWithoutAPrice)
{
    const auto order = Offer(R"({"it": [{"id": 4, "cnt": 1}], "tm": 1700001800, "is_time": true})");
    AdOptions advert;
    // The advert's id goes out in place of the price, and the crystals stay at 20.
    advert.Adp_id = 17;

    ASSERT_TRUE(order->SpeedUp(advert));
    EXPECT_TRUE(order->QuerySended) << "a time-limited order waits for the answer";
    EXPECT_EQ(Count(CAR_CRYSTALS), 20);
    ASSERT_TRUE(RunUntil([&] { return !order->QuerySended; }, "the speed-up answer"));

    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "carorderup2");
    EXPECT_FALSE(sent.contains("c"));
    EXPECT_EQ(sent["adp_id"], 17);
}

TEST_F(UserCarOrderCommandsTest, TheSpeedUpPriceIsTheLevelsShareOfItsPeriodAndALevelWithoutAPeriodSellsNone)
{
    struct Case {
        const char* Name;
        int Level;
        const char* Slot;
        int Price;
    };
    // Prices are rounded up. One second of 3600 gives a tiny fraction of 10 and costs 1; 200 of
    // 600 seconds give 4 / 3 and cost 2. A time in the past costs nothing, and a period of zero
    // also gives 0 instead of being divided by.
    const std::vector<Case> cases = {
        {"half the period", 1, R"({"tm": 1700001800, "is_time": false})", 5},
        {"one second left", 1, R"({"tm": 1700000001, "is_time": false})", 1},
        {"time-limited, a third of its pause", 1, R"({"tm": 1700000200, "is_time": true})", 2},
        {"no wait", 1, R"({"tm": 1, "is_time": false})", 0},
        {"no \"deltm\"", 2, R"({"tm": 1700001800, "is_time": false})", 0},
        {"no \"time_order_pause\"", 2, R"({"tm": 1700001800, "is_time": true})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh board for each case keeps the slot from carrying over the wait or kind of the
        // case before.
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        Game::User->Level = Game::Static->GameLevels->Get(c.Level);
        const auto order = Offer(c.Slot);
        EXPECT_EQ(order->GetMoney2ForSpeedUp(), c.Price);
        if (c.Price == 0) {
            EXPECT_FALSE(order->SpeedUp()) << "nothing to sell";
            EXPECT_EQ(Count(CAR_CRYSTALS), 20);
        }
    }
    // The cases with a price only read it, and those without one are refused, so no command may
    // have gone out.
    Settle(3);
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(UserCarOrderCommandsTest, TheBoardSortsItsSlotsAndCountsOnlyOrdersThatCanGo)
{
    // Slots 2 and 9 share a sort value and are ordered by id, ahead of slot 5. With five eggs
    // held, slot 2 asks for too many and slot 9 is waiting, so slot 5 is the only one that can go.
    const auto record = engine::json::FromText<ServerCarOrders>(R"({"orders": {
        "5": {"it": [{"id": 4, "cnt": 1}], "sort": 2},
        "2": {"it": [{"id": 4, "cnt": 9}], "sort": 1, "adp_id": 40},
        "9": {"it": [{"id": 4, "cnt": 1}], "sort": 1, "tm": 1700000100}}})");
    ASSERT_TRUE(record.has_value());
    Board().Update(&*record);

    std::vector<int> ids;
    for (const auto& order : Board().GetOrdersSorted()) {
        ids.push_back(order->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 9, 5}));
    EXPECT_TRUE(Board().GetById(2)->HasAdvert());
    EXPECT_FALSE(Board().GetById(2)->IsSavedAdvert) << "no advert can show in this build";
    EXPECT_TRUE(Board().HaveOrdersCanSend(true));

    // With true, a reward still to collect holds back the whole board; with false, only the orders
    // themselves are looked at.
    Board().CurrentReward.SetValue({ItemCount(CAR_COINS, 10)});
    EXPECT_FALSE(Board().HaveOrdersCanSend(true)) << "the last reward is still to collect";
    EXPECT_TRUE(Board().HaveOrdersCanSend(false));

    EXPECT_FALSE(Board().IsSomethingWithFPTokens());
    // Slot 9 has two token entries and so is listed twice, while GetFp takes the first entry's 5
    // and does not add up to 6. The other slots are absent from this record and stay on the board.
    const auto tokens = engine::json::FromText<ServerCarOrders>(
        R"({"orders": {"9": {"rit": [{"id": 40, "cnt": 5}, {"id": 1, "cnt": 9}, {"id": 40, "cnt": 1}]}}})");
    Board().Update(&*tokens);
    EXPECT_EQ(Board().getAllWithFPTokens().size(), 2u) << "once per token entry";
    EXPECT_EQ(Board().GetById(9)->GetFp(), 5) << "the first token entry";

    // One short record shows both rules for a missing field: the advert is cleared, but the nine
    // eggs of the item list are kept.
    const auto cleared = engine::json::FromText<ServerCarOrders>(R"({"orders": {"2": {"sort": 1}}})");
    Board().Update(&*cleared);
    EXPECT_FALSE(Board().GetById(2)->HasAdvert()) << "a record without \"adp_id\" clears the advert";
    EXPECT_EQ(Board().GetById(2)->NeedItems, std::vector<ItemCount>{ItemCount(CAR_EGG, 9)});
}

TEST_F(UserCarOrderCommandsTest, TakingTheRewardAddsItWithItsExtraAndBonusAndSendsTheCarsCell)
{
    // Without a reward on the board the take is rejected and no command is sent, as the single
    // request counted below confirms.
    EXPECT_TRUE(Board().GetReward().IsRejected());
    const auto record = engine::json::FromText<ServerCarOrders>(R"({"reward": [{"id": 1, "cnt": 30}],
        "extra_reward": [{"id": 1, "cnt": 5}, {"id": 4, "cnt": 1}], "bonus_reward": [{"id": 2, "cnt": 2}]})");
    Board().Update(&*record);

    // All three lists are added up at once, before the server answers: coins 30 + 5 = 35, eggs 5 +
    // 1 = 6 and crystals 20 + 2 = 22. The reward is then gone, so it cannot be taken twice.
    EXPECT_TRUE(Board().GetReward().IsResolved());
    EXPECT_EQ(Count(CAR_COINS), 35);
    EXPECT_EQ(Count(CAR_EGG), 6);
    EXPECT_EQ(Count(CAR_CRYSTALS), 22);
    EXPECT_FALSE(Board().CanGetReward());
    ASSERT_TRUE(RunUntil([this] { return _server.Requests().size() == 1; }, "the take"));
    const Value sent = SentCommand();
    EXPECT_EQ(sent["action"], "carorderrwrd2");
    EXPECT_EQ(Keys(sent), (Value{{"x", 24}, {"y", 67}}));
}

TEST_F(UserCarOrderCommandsTest, FarmerTokensInTheCarsRewardAreGivenOnlyWhileThePassShowsThem)
{
    const auto record = engine::json::FromText<ServerCarOrders>(
        R"({"reward": [{"id": 40, "cnt": 5}, {"id": 1, "cnt": 30}], "bonus_reward": [{"id": 40, "cnt": 1}]})");
    Board().Update(&*record);
    EXPECT_TRUE(Board().GetReward().IsResolved());
    EXPECT_EQ(Count(CAR_COINS), 30);
    // The 5 tokens in the reward list are dropped while the coins beside them are still given.
    EXPECT_EQ(Count(FP_TOKEN), 1) << "no season runs: only the bonus, which is not filtered";

    RunFarmerPass();
    // The same record puts the taken reward back on the board. Now both lists count: 1 + 5 + 1 =
    // 7.
    Board().Update(&*record);
    EXPECT_TRUE(Board().GetReward().IsResolved());
    EXPECT_EQ(Count(FP_TOKEN), 7);
}

TEST_F(UserCarOrderCommandsTest, DoubleTokensHeldDoubleAsManyFarmerTokensWon)
{
    // Without a running season the tokens in the reward list would be dropped and there would be
    // nothing to double.
    RunFarmerPass();
    struct Case {
        const char* Name;
        int Doubles;
        const char* Section;
        int Tokens;
        int DoublesLeft;
    };
    // Each double token held adds one more token, up to the number won, and is used up by it.
    // Winning 5 with 2 doubles gives 5 + 2 = 7 and leaves none; winning 2 + 1 with 9 gives 3 + 3 =
    // 6 and leaves 6. With no tokens won, the doubles stay.
    const std::vector<Case> cases = {
        {"fewer doubles than tokens", 2, R"({"reward": [{"id": 40, "cnt": 5}]})", 7, 0},
        {"tokens in the bonus count too", 9, R"({"reward": [{"id": 40, "cnt": 2}], "bonus_reward": [{"id": 40, "cnt": 1}]})", 6, 6},
        {"no tokens won", 3, R"({"reward": [{"id": 1, "cnt": 5}]})", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both counts are set anew, so tokens won in one case do not add to the next.
        const std::map<int, int> held{{FP_TOKEN, 0}, {FP_DOUBLE, c.Doubles}};
        Game::User->Items->Update(&held, 1);
        const auto record = engine::json::FromText<ServerCarOrders>(c.Section);
        ASSERT_TRUE(record.has_value());
        Board().Update(&*record);
        EXPECT_TRUE(Board().GetReward().IsResolved());
        EXPECT_EQ(Count(FP_TOKEN), c.Tokens);
        EXPECT_EQ(Count(FP_DOUBLE), c.DoublesLeft);
    }
}

} // namespace
