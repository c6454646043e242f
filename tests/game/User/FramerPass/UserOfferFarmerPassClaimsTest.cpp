// The farmer pass's commands against a scripted server: one prize or all
// prizes ("actionrwrs"), a ticket turned into a pass order ("actionfporder")
// and the start step ("actionstep").

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Network/Queries/Operations/Api/Offers/OfferEntryRequest.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Scripts server answers and checks both what is sent and what the player ends up with. The
// constructor builds a running pass 7 with free prizes at 5, 20 and 90 tokens and a premium one at
// 10, then holds 20 tokens. That leaves prizes 1 and 3 ready to take. Each server test pushes its
// answer before the call, waits until the returned promise resolves, and then reads the request,
// the item counts and the pass's static state.
class UserOfferFarmerPassClaimsTest : public QueryManagerFixture {
public:
    static constexpr int TOKEN = 40;
    static constexpr int CAR_TICKET = 42;
    static constexpr int COINS = 1;
    static constexpr int ROCK = 100;

protected:
    UserOfferFarmerPassClaimsTest()
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "40": {"id": 40, "#id": "FarmerToken"}, "42": {"id": 42, "#id": "FarmerCarOrder"}}})"},
            {"entity.json", R"({"preset": {"100": {"id": 100, "#id": "rock_3", "type": "preset", "wx": 1, "wy": 1}}})"}}));
        Game::User->Init();
        // Sees each operation as it is queued, whether or not the server answers. The pointer form
        // of dynamic_cast gives null for other request types, so those are skipped. The request is
        // copied, so Steps does not depend on the operation's lifetime.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (const auto* step = dynamic_cast<const OfferEntryRequest*>(operation->RequestObject())) {
                Steps.push_back(*step);
            }
        });
        Pass = std::make_shared<UserOfferFarmerPass>(7);
        Pass->Update(*engine::json::FromText<ServerOfferFarmPass>(
            R"({"id": 7, "stp": 1, "stage": {"1": {"t": 5}, "2": {"t": 10, "prm": 1}, "3": {"t": 20}, "4": {"t": 90}}})"));
        // The record carries no end time, so the test sets one an hour ahead to keep the pass
        // running.
        Pass->TimeEnd = GameTime::Now() + 3600;
        // 20 meets the need of prize 3 exactly, so the tests also cover the boundary where tokens
        // equal the need.
        Hold(TOKEN, 20);
    }

    // The subscription goes first because its callback writes to Steps through this. The current
    // pass, the history and the catalogue are static and would otherwise reach the next test.
    ~UserOfferFarmerPassClaimsTest() override
    {
        _queued.Dispose();
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        Game::Static.reset();
    }

    static void Hold(int itemId, int count)
    {
        const std::map<int, int> counts{{itemId, count}};
        Game::User->Items->Update(&counts, 1);
    }

    static int Held(int itemId) { return Game::User->Items->Get(itemId, 1); }

    // Uses EXPECT because a function that returns a value cannot use ASSERT. The empty check keeps
    // back() from running on an empty list, and the caller then gets an empty Value.
    engine::json::Value OnlySent()
    {
        EXPECT_EQ(_server.Requests().size(), 1U) << Seen();
        return _server.Requests().empty() ? engine::json::Value() : SentJson(_server.Requests().back());
    }

    std::shared_ptr<UserOfferFarmerPass> Pass;
    std::vector<OfferEntryRequest> Steps;

private:
    engine::Disposable _queued;
};

TEST_F(UserOfferFarmerPassClaimsTest, OnePrizeAddsItsItemsOnceAndNamesItsEntities)
{
    // One answer line: a drop the client adds itself and a drop only shown.
    _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 30}], "add": true}, )"
                       R"({"action": "actionrwrs", "drop": [{"id": 1, "cnt": 5}]}], )"
                       R"("users": {"u42": {"info": {"uid": "u42"}, "store": {"100": 2}}}})"});
    auto taken = Pass->openThreshold(Pass->thresholds.at(3));
    ASSERT_TRUE(RunUntil([&] { return taken.IsResolved(); }));

    const engine::json::Value sent = OnlySent();
    EXPECT_EQ(sent["action"], "actionrwrs");
    // "aid" names the pass and "id" the prize within it, so the two numbers must not be swapped.
    EXPECT_EQ(sent["aid"], 7);
    EXPECT_EQ(sent["id"], 3);
    EXPECT_FALSE(sent.contains("close"));
    // 30 and 5 coins make 35: both drops count, although only the first carries "add".
    EXPECT_EQ(Held(COINS), 35) << "the drops' items are added here and nowhere else";
    EXPECT_EQ(Pass->LastOpenedThreshold, Pass->thresholds.at(3));
    // The result is a pair of optionals, items first and entities second. The two drops stay two
    // entries although both are item 1, and a "store" count of 2 for entity 100 gives two
    // entities.
    const auto& [items, entities] = taken.Result();
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->size(), 2U);
    ASSERT_TRUE(entities.has_value());
    ASSERT_EQ(entities->size(), 2U);
    EXPECT_EQ(entities->front()->Id, ROCK);
}

TEST_F(UserOfferFarmerPassClaimsTest, APrizeWithoutDropIsStillTheLastOneTaken)
{
    // An answer without "drop" and "store" leaves both optionals unset instead of holding empty
    // lists, so callers have to test them before use.
    _server.Push({200, R"({})"});
    auto taken = Pass->openThreshold(Pass->thresholds.at(1));
    ASSERT_TRUE(RunUntil([&] { return taken.IsResolved(); }));
    EXPECT_EQ(Pass->LastOpenedThreshold, Pass->thresholds.at(1));
    EXPECT_FALSE(taken.Result().first.has_value());
    EXPECT_FALSE(taken.Result().second.has_value());
}

TEST_F(UserOfferFarmerPassClaimsTest, AllPrizesTakeWhatIsReachedAndClosingEndsThePass)
{
    _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 30}], "add": true}]})"});
    // The argument true becomes "close": 1 in the request and clears the current pass. The
    // fixture's own pointer keeps the pass object alive after that.
    auto taken = Pass->openAllThresholds(true);
    ASSERT_TRUE(RunUntil([&] { return taken.IsResolved(); }));

    const engine::json::Value sent = OnlySent();
    EXPECT_EQ(sent["aid"], 7);
    EXPECT_EQ(sent["close"], 1);
    EXPECT_FALSE(sent.contains("id"));
    EXPECT_EQ(UserOfferFarmerPass::CUR_FARMER_PASS, nullptr);
    EXPECT_EQ(Held(COINS), 30);
    std::vector<int> ids;
    for (const auto& threshold : taken.Result().Thresholds) {
        ids.push_back(threshold->Id);
    }
    // The answer names no prizes, so this list comes from the pass itself: needs 5 and 20 are
    // within 20 tokens, prize 2 is premium and not bought, and 90 is out of reach.
    EXPECT_EQ(ids, (std::vector<int>{1, 3})) << "reached, free or bought, and not taken";
    EXPECT_FALSE(taken.Result().Entities.has_value());
}

TEST_F(UserOfferFarmerPassClaimsTest, ATicketBecomesAPassOrderOnlyWhenOneIsHeldAndWanted)
{
    // Without a ticket the promise is already resolved with null when the call returns, so no
    // waiting is needed here.
    auto nothing = UserOfferFarmerPass::tryToGenerateFPOrders(UserOfferFarmerPass::ORDER_CAR_2);
    ASSERT_TRUE(nothing.IsResolved());
    EXPECT_EQ(nothing.Result(), nullptr);
    Settle();
    EXPECT_TRUE(_server.Requests().empty()) << "no ticket is held";

    Hold(CAR_TICKET, 1);
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "items": {"42": 0}}}})"});
    auto generated = UserOfferFarmerPass::tryToGenerateFPOrders(UserOfferFarmerPass::ORDER_CAR_2);
    ASSERT_TRUE(RunUntil([&] { return generated.IsResolved(); }));
    EXPECT_NE(generated.Result(), nullptr);
    // OnlySent expects one request in the whole test, so this also confirms that the first call
    // sent nothing.
    EXPECT_EQ(OnlySent()["point"], "car_order2");
    EXPECT_EQ(Held(CAR_TICKET), 0);
}

TEST_F(UserOfferFarmerPassClaimsTest, TheStartStepIsQueuedWithTheBoardStep)
{
    Pass->tutorStep();
    // ASSERT stops the test before Steps[0] is read from an empty list.
    ASSERT_EQ(Steps.size(), 1U);
    EXPECT_EQ(Steps[0].Action, "actionstep");
    EXPECT_EQ(Steps[0].OfferId, 7);
    EXPECT_EQ(Steps[0].CarOrder, 2);
}

} // namespace
