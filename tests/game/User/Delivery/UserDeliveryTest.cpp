// The delivery car: the "scar" part sets the cycle, the commands that wait
// for the server send their keys and apply its answer, and a purchase or the
// goods taken change the player's counts at once.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/ServerObjects/Orders/ServerDelivery.h"
#include "Static/Delivery/DeliveryItem.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Delivery/UserDelivery.h"
#include "User/GameChecks.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class UserDeliveryTest : public QueryManagerFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int WHEAT = 10;
    static constexpr int TICKET = 20;
    static constexpr std::int64_t NOW = 1'700'000'000;

    UserDeliveryTest()
    {
        // A fixed clock makes the times left exact: an end at NOW + 60 reads as 60 seconds.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "10": {"id": 10, "#id": "Wheat"}, "20": {"id": 20, "#id": "ticket_scar"}}})"}}));
        Game::User->Init();
        // The recording windows take the place of real ones, so a price check that fails can be
        // seen as a bank page in the Banks list.
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // Keeps the written form of each operation added to the manager's queue. Tests read buying
        // and taking from here, while the commands that wait for an answer are read from the
        // server through Sent.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
        // The kind costs 100 coins normally and 50 in a sale, so a balance between the two shows
        // which price was asked.
        Kind.Id = 3;
        Kind.CommonData.Price = ItemCount(COINS, 100);
        Kind.SaleData.Price = ItemCount(COINS, 50);
    }

    ~UserDeliveryTest() override
    {
        // The handler captures this fixture, so it is cut off before anything else is taken down.
        _queued.Dispose();
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserDelivery& Delivery() { return *Game::User->Delivery; }
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int id) { return Game::User->Items->Get(id, 1); }

    static void Apply(const std::string& part)
    {
        auto record = engine::json::FromText<ServerDelivery>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Delivery().Update(&*record);
    }

    // The answer of a command that brings a new "scar" part.
    void AnswerWith(const std::string& part)
    {
        // Wraps the part in a record of the signed-in player, the path by which a command's answer
        // reaches the delivery model. Call it before the command, since the answers are queued.
        _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "scar": )" + part + "}}}"});
    }

    engine::json::Value Sent(std::size_t index) const { return SentJson(_server.Requests().at(index)); }

    std::shared_ptr<test::RecordingBankWindows> Windows = std::make_shared<test::RecordingBankWindows>();
    std::vector<engine::json::Value> Queued;
    DeliveryItem Kind;

private:
    engine::Disposable _queued;
};

TEST_F(UserDeliveryTest, AScarPartSetsTheCycleAndItsOffers)
{
    int updates = 0;
    auto listening = Delivery().Updated.Subscribe([&updates] { ++updates; });
    // The offers carry no ids of their own; they are numbered from 1 by their place in the list,
    // and that number is what a purchase later sends. The end time is NOW + 60.
    Apply(R"({"etm": 1700000060, "it": 10, "its": [
        {"price": {"id": 2, "cnt": 5}, "cnt": 10}, {"price": {"id": 2, "cnt": 8}, "cnt": 20}, {"price": {"id": 1, "cnt": 300}, "cnt": 40}]})");

    EXPECT_EQ(Delivery().TimeLeft(), 60);
    ASSERT_NE(Delivery().DeliveryItem, nullptr);
    EXPECT_EQ(Delivery().DeliveryItem->Id, WHEAT);
    ASSERT_TRUE(Delivery().Offered.has_value());
    std::vector<int> ids;
    for (const UserDeliveryOffer& offer : *Delivery().Offered) {
        ids.push_back(offer.Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((*Delivery().Offered)[1].Count, 20);
    EXPECT_EQ((*Delivery().Offered)[2].Price, ItemCount(COINS, 300));

    // The item id 10 from the first part is kept, so the count of 20 alone is enough to report 20
    // wheat as bought.
    Apply(R"({"cnt": 20})");
    EXPECT_FALSE(Delivery().Offered.has_value()) << "a part without offers removes them";
    EXPECT_EQ(Delivery().TimeLeft(), 60) << "absent keys keep their values";
    EXPECT_EQ(Delivery().BoughtItemCount(), ItemCount(WHEAT, 20));
    Delivery().Update(nullptr);
    // Two parts were applied; the null update in between raises nothing.
    EXPECT_EQ(updates, 2);
}

TEST_F(UserDeliveryTest, ASaleIsOpenOnlyWhileNoSearchRuns)
{
    struct Case {
        std::int64_t SaleEnd;
        std::int64_t SearchEnd;
        bool Sale;
    };
    // In order: a sale with 60 seconds left after the search has ended, the same sale while a
    // search has 30 seconds to go, and a sale that is over. Only the first is open.
    const Case cases[] = {{NOW + 60, NOW - 1, true}, {NOW + 60, NOW + 30, false}, {NOW - 1, NOW - 10, false}};
    for (const Case& c : cases) {
        Delivery().SaleTimeEnd = c.SaleEnd;
        Delivery().TimeEnd = c.SearchEnd;
        EXPECT_EQ(Delivery().IsSaleAvailable(), c.Sale) << c.SaleEnd - NOW << " " << c.SearchEnd - NOW;
    }
}

TEST_F(UserDeliveryTest, StartingPaysNothingLocallyAndNamesTheSaleOnlyDuringOne)
{
    // 60 coins cover the sale price of 50 but not the normal 100. The same balance is therefore
    // refused first and accepted once the sale is on.
    Hold({{COINS, 60}});
    EXPECT_TRUE(Delivery().Init(Kind).IsRejected()) << "the normal price is 100";
    EXPECT_EQ(Windows->Banks, std::vector<test::RecordingBankWindows::BankPage>{GameChecksWindows::BankPage::Money});

    Delivery().SaleTimeEnd = NOW + 100;
    // The new end time is NOW + 300, which is where the 300 seconds checked below come from.
    AnswerWith(R"({"etm": 1700000300})");
    engine::Promise<void> started = Delivery().Init(Kind);
    ASSERT_TRUE(RunUntil([&] { return started.IsResolved(); }));
    EXPECT_EQ(Delivery().TimeLeft(), 300);
    EXPECT_EQ(Held(COINS), 60) << "the answer brings the counts";
    ASSERT_TRUE(Delivery().LastRequestPromise.has_value());
    EXPECT_TRUE(Delivery().LastRequestPromise->IsResolved());

    Hold({{COINS, 500}});
    // Ends the sale, so the second start has to be paid at the full price, which 500 coins cover.
    Delivery().SaleTimeEnd = 0;
    AnswerWith("{}");
    // The first answer left a search running for 300 seconds; it is cleared so that the second
    // start begins without one.
    Delivery().TimeEnd = 0;
    engine::Promise<void> again = Delivery().Init(Kind);
    ASSERT_TRUE(RunUntil([&] { return again.IsResolved(); }));

    // Init was called three times, but the refused call sent nothing, so index 0 is the start
    // during the sale and index 1 the one without.
    ASSERT_EQ(_server.Requests().size(), 2U);
    EXPECT_EQ(Sent(0)["action"], "scarinit");
    EXPECT_EQ(Sent(0)["pid"], 3);
    EXPECT_EQ(Sent(0)["offer"], 1);
    EXPECT_FALSE(Sent(1).contains("offer")) << "no sale, no key";
}

TEST_F(UserDeliveryTest, AskingForAnItemNeedsSearchTimeAndTheAnswerBringsTheOffers)
{
    Item wheat;
    wheat.Id = WHEAT;
    // No search time is set yet, so the call is refused before any request leaves the client.
    EXPECT_TRUE(Delivery().Find(wheat).IsRejected());
    EXPECT_EQ(_server.Count(), 0U);

    Delivery().TimeEnd = NOW + 60;
    AnswerWith(R"({"it": 10, "its": [{"price": {"id": 2, "cnt": 5}, "cnt": 10}]})");
    // Plays the part of an earlier command that is still waiting. A copy of its promise is kept,
    // because Find puts its own in LastRequestPromise and the old one could not be checked
    // afterwards.
    Delivery().SetLockByRequest(engine::Promise<void>());
    ASSERT_TRUE(Delivery().LastRequestPromise.has_value());
    engine::Promise<void> previous = *Delivery().LastRequestPromise;
    EXPECT_TRUE(previous.IsPending());
    engine::Promise<void> found = Delivery().Find(wheat);
    ASSERT_TRUE(RunUntil([&] { return found.IsResolved(); }));
    EXPECT_EQ(Sent(0)["action"], "scarfind");
    EXPECT_EQ(Sent(0)["id"], WHEAT);
    ASSERT_TRUE(Delivery().Offered.has_value());
    EXPECT_EQ(Delivery().Offered->size(), 1U);
    EXPECT_TRUE(previous.IsResolved()) << "the previous command's lock is let go";
}

TEST_F(UserDeliveryTest, BuyingAndTakingChangeTheCountsAtOnce)
{
    std::optional<engine::Promise<void>> request;
    // Offer 2 gives 20 pieces for 8 crystals. With 7 held the purchase fails and leaves the
    // request empty; with 10 it goes through and 2 remain.
    const UserDeliveryOffer offer{2, 20, ItemCount(CRYSTALS, 8)};
    Hold({{CRYSTALS, 7}});
    EXPECT_FALSE(Delivery().Buy(offer, request));
    EXPECT_FALSE(request.has_value());

    Hold({{CRYSTALS, 10}});
    EXPECT_TRUE(Delivery().Buy(offer, request));
    EXPECT_TRUE(request.has_value());
    EXPECT_EQ(Held(CRYSTALS), 2);

    // Buying pays at once but does not set the bought count. The goods can be taken only after a
    // "scar" part has brought that count, which the next line applies.
    EXPECT_FALSE(Delivery().Get().has_value()) << "nothing bought yet";
    Apply(R"({"it": 10, "cnt": 20})");
    // Taking moves the goods to the player's items and clears both the count and the item, so a
    // second call finds nothing and cannot hand them out twice.
    const std::optional<ItemCount> goods = Delivery().Get();
    ASSERT_TRUE(goods.has_value());
    EXPECT_EQ(*goods, ItemCount(WHEAT, 20));
    EXPECT_EQ(Held(WHEAT), 20);
    EXPECT_EQ(Delivery().BoughtCount, 0);
    EXPECT_EQ(Delivery().DeliveryItem, nullptr);
    EXPECT_FALSE(Delivery().Get().has_value());

    // The refused purchase and the two empty takings queued nothing, which leaves one command for
    // each call that succeeded.
    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[0]["action"], "scarbuyit");
    EXPECT_EQ(Queued[0]["id"], 2);
    EXPECT_EQ(Queued[1]["action"], "scargetit");
}

TEST_F(UserDeliveryTest, DiscardingAndEndingTheRestAreRefusedWithoutTheirNeeds)
{
    EXPECT_TRUE(Delivery().Remove().IsRejected()) << "nothing looked for";
    EXPECT_TRUE(Delivery().Speedup().IsRejected()) << "no ticket";
    EXPECT_EQ(_server.Count(), 0U);

    // Speedup needs one ticket but does not take it locally. The prepared answer brings no item
    // counts, so the ticket is still held afterwards.
    Hold({{TICKET, 1}});
    AnswerWith(R"({"tm": 0})");
    // Gives the car a rest to end; the answer's "tm" of 0 then brings the time left down to 0.
    Delivery().TimeRest = NOW + 500;
    engine::Promise<void> rested = Delivery().Speedup();
    ASSERT_TRUE(RunUntil([&] { return rested.IsResolved(); }));
    EXPECT_EQ(Delivery().RestTimeLeft(), 0);
    EXPECT_EQ(Held(TICKET), 1) << "the answer takes the ticket";

    // Remove needs an item that is being looked for, and this part names one.
    Apply(R"({"it": 10})");
    AnswerWith(R"({"etm": 0})");
    engine::Promise<void> removed = Delivery().Remove();
    ASSERT_TRUE(RunUntil([&] { return removed.IsResolved(); }));
    // The two refusals at the start sent no request, so the speed-up is the first one the server
    // saw.
    EXPECT_EQ(Sent(0)["action"], "scarup");
    EXPECT_EQ(Sent(1)["action"], "scarcancel");
}

} // namespace
