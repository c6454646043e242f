// The roadside stall: a "rsshop" part adds slots and fills them, the slot
// price grows with each slot bought, the seller's commands change the counts
// at once and send their keys, and a purchase from another player's stall
// waits for the server, which may refuse it.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Ads/AdOptions.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Queries/ServerObjects/Market/ServerUserMarket.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the stall model against a small catalogue and a clock that stands still, so prices, counts
// and times left come out as exact figures. Two paths carry its changes. Commands on the player's
// own stall act at once and queue an operation, whose request is written into a list as it is
// added; a purchase from another stall is sent to the scripted server and changes the slot only
// when an accepted answer arrives. The tests set up state by applying JSON parts, then read slots,
// held items and the keys that were sent. The game globals are built in the constructor and
// released in the destructor, so no state passes from one test to the next through them.
class UserMarketTest : public QueryManagerFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int JAM = 10;
    static constexpr std::int64_t NOW = 1'700'000'000;

    UserMarketTest()
    {
        // Every stamp below is read against this fixed time: 1700000100 means 100 seconds left,
        // and 1700000000 means due now.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({
            {"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "10": {"id": 10, "#id": "Jam"}}})"},
            {"rsshop.json", R"({"priceclean": {"id": 2, "cnt": 1}, "adprice": {"id": 2, "cnt": 3},
                "price": {"id": 2, "cnt": 5}, "startslots": 4, "incprice": 2, "adcooldown": 3600, "adlife": 600})"},
        }));
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // The request is written out when the operation is added, so the list shows the values as
        // they stood at that moment, not after later commands.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
    }

    ~UserMarketTest() override
    {
        // The subscription's callback captures this fixture, so it is dropped first, before the
        // globals it listened beside are released.
        _queued.Dispose();
        Game::Checks.reset();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    static UserMarket& Own() { return *Game::User->Market; }
    // Sets a count instead of adding to it: 8 crystals followed by a call with 20 leaves 20, which
    // is why a price of 9 later leaves 11.
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int id) { return Game::User->Items->Get(id, 1); }

    // A failed assertion leaves only this helper, not the test that called it; the text of the
    // part is printed so that the bad one can be found.
    static void Apply(UserMarket& market, const std::string& part)
    {
        auto record = engine::json::FromText<ServerUserMarket>(part);
        ASSERT_TRUE(record.has_value()) << part;
        market.Update(&*record);
    }

    // Another player with a stall of four slots; slot 2 sells 5 jam for 40 coins.
    static std::shared_ptr<UserData> Seller()
    {
        auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "s7"}, "rsshop": {"slots": 4,
            "data": {"2": {"it": {"id": 10, "cnt": 5, "rcnt": 40}}}}})");
        return Game::AllUsers->CreateUser(&*record, true);
    }

    // The index is checked by at(), so asking for a request that never left throws instead of
    // reading past the end.
    engine::json::Value Sent(std::size_t index) const { return SentJson(_server.Requests().at(index)); }

    std::shared_ptr<test::RecordingBankWindows> Windows = std::make_shared<test::RecordingBankWindows>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(UserMarketTest, APartAddsTheMissingSlotsAndFillsTheNamedOnes)
{
    // Three slots are made before anyone listens, so their events do not appear in the list
    // checked below.
    Apply(Own(), R"({"slots": 3})");
    std::vector<int> events;
    // The event for the whole stall carries a null slot. It is recorded as 0, which cannot be
    // mistaken for a slot here because their ids start at 1.
    auto listening = Own().OnUpdated.Subscribe([&events](UserMarketSlot* slot) { events.push_back(slot != nullptr ? slot->Id : 0); });

    Apply(Own(), R"({"slots": 5, "ad": 1700000100, "adb": 2})");
    EXPECT_EQ(events, (std::vector<int>{4, 5, 0})) << "two new slots, then the whole stall";
    EXPECT_EQ(Own().Slots.size(), 5U);
    EXPECT_EQ(Own().FreeTTAdTimeLeft(), 100);
    EXPECT_EQ(Own().PromotionAvailable, 2);

    events.clear();
    // The count of 2 is below the five slots present, and slot 9 does not exist. Only slot 2 takes
    // its goods, with "cnt" as the amount, "rcnt" as the cost and "ad" as the end of its
    // promotion, 60 seconds ahead.
    Apply(Own(), R"({"slots": 2, "data": {"9": {"it": {"id": 10, "cnt": 1, "rcnt": 1}},
        "2": {"it": {"id": 10, "cnt": 3, "rcnt": 25}, "ad": 1700000060}}})");
    EXPECT_EQ(Own().Slots.size(), 5U) << "a smaller count removes nothing";
    EXPECT_EQ(events, (std::vector<int>{2, 0})) << "an unknown slot is passed over";
    // The reference is kept across the next part on purpose: a slot is updated in place, so the
    // same object must show the goods leaving.
    const UserMarketSlot& slot = *Own().GetSlotById(2);
    ASSERT_TRUE(slot.ItemCount.has_value());
    EXPECT_EQ(*slot.ItemCount, ItemCount(JAM, 3));
    EXPECT_EQ(slot.Cost, 25);
    EXPECT_EQ(slot.PromoteTimeLeft(), 60);
    EXPECT_TRUE(slot.IsSelling());
    EXPECT_TRUE(Own().HasItemsForSale());

    // A slot that is named with an empty record is emptied: goods, cost and promotion time all go.
    // That differs from a slot the part does not name, which is left alone.
    Apply(Own(), R"({"data": {"2": {}}})");
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.Cost, 0);
    EXPECT_EQ(slot.PromoteTime, 0);
    ASSERT_NE(slot.LastItem, nullptr) << "the last goods' item stays";
    EXPECT_EQ(slot.LastItem->Id, JAM);
    EXPECT_EQ(Own().GetSlotById(9), nullptr);
}

TEST_F(UserMarketTest, EachSlotBoughtRaisesTheNextOnesPrice)
{
    struct Case {
        int Slots;
        int Price;
    };
    // The price is 5 for the 4 starting slots plus 2 for each slot above them, so 6 slots give 5 +
    // 2 * 2 = 9. The counts must rise from case to case, since a smaller one would not remove
    // slots.
    for (const Case& c : {Case{4, 5}, Case{5, 7}, Case{6, 9}}) {
        Apply(Own(), R"({"slots": )" + std::to_string(c.Slots) + "}");
        EXPECT_EQ(Own().GetAddSlotPrice(), ItemCount(CRYSTALS, c.Price)) << c.Slots << " slots";
    }

    // The stall has 6 slots by now, so the price is 9 and 8 crystals are one short. The refusal
    // opens the crystal bank page and must queue nothing.
    Hold({{CRYSTALS, 8}});
    EXPECT_FALSE(Own().AddSlot());
    EXPECT_EQ(Windows->Banks, std::vector<test::RecordingBankWindows::BankPage>{GameChecksWindows::BankPage::Crystal});
    EXPECT_TRUE(Queued.empty());

    // Enough for the price of 9: 20 - 9 leaves 11, and the new slot takes the next id, 7.
    Hold({{CRYSTALS, 20}});
    EXPECT_TRUE(Own().AddSlot());
    EXPECT_EQ(Held(CRYSTALS), 11);
    EXPECT_EQ(Own().Slots.size(), 7U);
    EXPECT_EQ(Own().Slots.back()->Id, 7);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "rsshopaddslot");
    // Counted from the 4 starting slots: 6 - 4 = 2. Reading it after the slot is added would give
    // 3.
    EXPECT_EQ(Queued[0]["k"], 2) << "the step before the slot is added";
}

TEST_F(UserMarketTest, SellingTakesTheGoodsAndAPromotionSpendsTheLastFreeOne)
{
    // One free promotion is in stock and the cooldown stamp equals the current time, so the
    // cooldown seen later can only come from the sale.
    Apply(Own(), R"({"slots": 4, "ad": 1700000000, "adb": 1})");
    Hold({{JAM, 7}});
    UserMarketSlot& slot = *Own().GetSlotById(3);
    std::vector<UserMarketSlot*> events;
    auto listening = Own().OnUpdated.Subscribe([&events](UserMarketSlot* changed) { events.push_back(changed); });

    // The promise is already resolved on return, because a sale does not wait for an answer. The 5
    // jam leave the 7 held straight away.
    EXPECT_TRUE(slot.SellItems(ItemCountPrice(ItemCount(JAM, 5), 30), true, true).IsResolved());

    EXPECT_EQ(Held(JAM), 2);
    EXPECT_EQ(slot.Cost, 30);
    // The slot's promotion runs for "adlife", 600 seconds, while the stall's wait for the next
    // free one is "adcooldown", 3600.
    EXPECT_EQ(slot.PromoteTimeLeft(), 600);
    EXPECT_EQ(Own().PromotionAvailable, 0);
    EXPECT_EQ(Own().FreeTTAdTimeLeft(), 3600) << "the last free promotion starts the cooldown";
    // Goods, cost and promotion all change, yet listeners hear of it once, with a pointer to the
    // very slot that was sold from.
    EXPECT_EQ(events, std::vector<UserMarketSlot*>{&slot});
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "rsshopaddit");
    EXPECT_EQ(Queued[0]["id"], 3);
    EXPECT_EQ(Queued[0]["it"], JAM);
    EXPECT_EQ(Queued[0]["cnt"], 5);
    EXPECT_EQ(Queued[0]["rcnt"], 30);
    EXPECT_EQ(Queued[0]["tp"], 1);
    EXPECT_EQ(Queued[0]["need_place"], 1);
}

TEST_F(UserMarketTest, PromotionsArePaidInCrystalsOnlyWhenNoFreeOneIsLeft)
{
    // None is in stock, but the stamp equals the current time, so a free promotion is already due
    // and buying one is turned down.
    Apply(Own(), R"({"slots": 4, "ad": 1700000000, "adb": 0})");
    Own().BuyAd(nullptr);
    EXPECT_TRUE(Queued.empty()) << "the free promotion is due";

    // Moving the stamp 500 seconds ahead takes the free promotion away. Now the price of 3
    // crystals counts, and 2 are not enough.
    Apply(Own(), R"({"ad": 1700000500})");
    Hold({{CRYSTALS, 2}});
    Own().BuyAd(nullptr);
    EXPECT_EQ(Own().PromotionAvailable, 0) << "short of the price";

    Hold({{CRYSTALS, 10}});
    Own().BuyAd(nullptr);
    EXPECT_EQ(Own().PromotionAvailable, 1);
    EXPECT_EQ(Held(CRYSTALS), 7);

    // The promotion just bought is taken out of stock, otherwise the next call would use it up and
    // leave the crystals untouched.
    Apply(Own(), R"({"adb": 0})");
    UserMarketSlot& slot = *Own().GetSlotById(1);
    // With no stock and the free one not due, promoting the slot pays the price directly: 7 - 3 =
    // 4.
    slot.PromoteSlot(nullptr);
    EXPECT_EQ(Held(CRYSTALS), 4);
    EXPECT_EQ(slot.PromoteTimeLeft(), 600);
    const AdOptions watched = AdOptions::Of(31, std::nullopt);
    Own().GetSlotById(2)->PromoteSlot(&watched);
    EXPECT_EQ(Held(CRYSTALS), 4) << "a watched advert pays";

    // Five calls give three operations, because the two refused purchases queued nothing. The
    // advert's id is sent only where an advert was given.
    ASSERT_EQ(Queued.size(), 3U);
    EXPECT_EQ(Queued[0]["action"], "rsshopadbuy");
    EXPECT_FALSE(Queued[0].contains("adp_id"));
    EXPECT_EQ(Queued[1]["action"], "rsshopadadd");
    EXPECT_EQ(Queued[1]["id"], 1);
    EXPECT_EQ(Queued[2]["id"], 2);
    EXPECT_EQ(Queued[2]["adp_id"], 31);
}

TEST_F(UserMarketTest, ClearingCostsTheCleaningPriceUnlessAnAdvertWasWatched)
{
    Apply(Own(), R"({"slots": 4, "data": {"1": {"it": {"id": 10, "cnt": 2, "rcnt": 9}},
        "2": {"it": {"id": 10, "cnt": 2, "rcnt": 9}}}})");
    UserMarketSlot& first = *Own().GetSlotById(1);
    // No crystals are held and cleaning costs 1, so the promise is rejected at once and the goods
    // stay on sale.
    EXPECT_TRUE(first.Clear(nullptr).IsRejected());
    EXPECT_TRUE(first.IsSelling()) << "nothing changes without the price";

    // Exactly the price is enough, which leaves 0 crystals for the second slot. Clearing that one
    // can therefore succeed only through the advert.
    Hold({{CRYSTALS, 1}});
    EXPECT_TRUE(first.Clear(nullptr).IsResolved());
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(Held(CRYSTALS), 0);

    const AdOptions watched = AdOptions::Of(8, std::nullopt);
    EXPECT_TRUE(Own().GetSlotById(2)->Clear(&watched).IsResolved());
    EXPECT_TRUE(Own().GetSlotById(2)->IsEmpty());

    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[0]["action"], "rsshopclnslot");
    EXPECT_EQ(Queued[0]["id"], 1);
    EXPECT_EQ(Queued[1]["id"], 2);
    EXPECT_EQ(Queued[1]["adp_id"], 8);
}

TEST_F(UserMarketTest, OnlyTheSellerCollectsTheCoinsOfSoldGoods)
{
    // A slot record with a "user" beside its goods counts as sold, and that user is the buyer.
    const std::string sold = R"({"slots": 4, "data": {"1": {"it": {"id": 10, "cnt": 2, "rcnt": 40},
        "user": {"info": {"uid": "b5", "fn": "Buyer"}}}}})";
    std::shared_ptr<UserData> other = Seller();
    Apply(*other->Market, sold);
    EXPECT_TRUE(other->Market->GetSlotById(1)->IsSold());
    EXPECT_FALSE(other->Market->CanGetRevard()) << "another player's stall";
    EXPECT_FALSE(other->Market->GetSlotById(1)->GetReward());

    // The same part now goes to the player's own stall, so whose stall it is makes the difference,
    // not the slot's content.
    Apply(Own(), sold);
    UserMarketSlot& slot = *Own().GetSlotById(1);
    ASSERT_NE(slot.BoughtUser, nullptr);
    EXPECT_EQ(slot.BoughtUser->FirstName(), "Buyer");
    EXPECT_FALSE(Game::AllUsers->Contains("b5")) << "the buyer is not cached";
    EXPECT_TRUE(MapObjectFeatures::Instance().CanGetRevard());

    EXPECT_TRUE(slot.GetReward());
    EXPECT_EQ(Held(COINS), 40);
    EXPECT_TRUE(slot.IsEmpty());
    // Collecting empties the slot, and an empty slot has no reward to give. That is what keeps the
    // 40 coins from being paid twice.
    EXPECT_FALSE(slot.GetReward()) << "a second tap pays nothing";
    EXPECT_EQ(Held(COINS), 40);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "rsshoprwrd");
    EXPECT_EQ(Queued[0]["id"], 1);
}

TEST_F(UserMarketTest, APurchaseWaitsForTheServerAndARefusalLeavesTheStallAsItWas)
{
    std::shared_ptr<UserData> other = Seller();
    UserMarket& stall = *other->Market;
    const UserMarketSlot& slot = *stall.GetSlotById(2);
    // The coins are checked before anything is sent, so this refusal never reaches the server.
    EXPECT_TRUE(stall.BuyItems(slot).IsRejected()) << "no coins";
    EXPECT_EQ(_server.Count(), 0U);

    Hold({{COINS, 100}});
    // The answer carries an error in the buyer's part together with an emptied slot 2 for the
    // seller. If the seller's part were applied despite the error, the slot would stop selling,
    // which is what the check below would catch.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "rsshop": {"error": 3, "error_slot": 2}}, )"
                          R"("s7": {"info": {"uid": "s7"}, "rsshop": {"data": {"2": {}}}}}})"});
    engine::Promise<void> refused = stall.BuyItems(slot);
    // The first purchase is still pending, so the second is rejected on the spot and sends no
    // request of its own.
    EXPECT_TRUE(stall.BuyItems(slot).IsRejected()) << "one purchase from a stall at a time";
    ASSERT_TRUE(RunUntil([&] { return !refused.IsPending(); }));
    EXPECT_TRUE(refused.IsRejected());
    EXPECT_TRUE(slot.IsSelling()) << "a refused answer is not applied";

    // The final counts come with the answer: 100 - 40 = 60 coins and 5 jam. The slot keeps its
    // goods and gains a buyer, which makes it sold and not empty.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "items": {"1": 60, "10": 5}}, )"
                          R"("s7": {"info": {"uid": "s7"}, "rsshop": {"data": {"2": {"it": {"id": 10, "cnt": 5, "rcnt": 40}, )"
                          R"("user": {"info": {"uid": "u42"}}}}}}}})"});
    engine::Promise<void> bought = stall.BuyItems(slot);
    ASSERT_TRUE(RunUntil([&] { return bought.IsResolved(); }));
    EXPECT_TRUE(slot.IsSold());
    EXPECT_EQ(Held(JAM), 5);
    EXPECT_FALSE(stall.IsBuying());

    // Two requests in all: the refused purchase and the accepted one. The calls rejected locally
    // are not among them, so index 1 is the accepted purchase, naming the seller by uid and the
    // slot by number.
    ASSERT_EQ(_server.Requests().size(), 2U);
    EXPECT_EQ(Sent(1)["action"], "rsshopbuy");
    EXPECT_EQ(Sent(1)["id"], "s7");
    EXPECT_EQ(Sent(1)["slot"], 2);
}

TEST_F(UserMarketTest, AnotherPlayerGetsAStallWithItsFirstMarketPartAndLosesItWhenLeft)
{
    // A record without "rsshop" creates the user but no stall. The answer about goods is then
    // nullopt, meaning unknown, which callers must tell apart from false.
    auto plain = engine::json::FromText<ServerUser>(R"({"info": {"uid": "s8"}})");
    std::shared_ptr<UserData> visited = Game::AllUsers->CreateUser(&*plain, true);
    EXPECT_EQ(visited->Market, nullptr);
    EXPECT_EQ(MapObjectFeatures::Instance().HasItemsForSale("s8"), std::nullopt);

    auto withStall = engine::json::FromText<ServerUser>(R"({"info": {"uid": "s8"}, "rsshop": {"slots": 4,
        "data": {"1": {"it": {"id": 10, "cnt": 1, "rcnt": 3}}}}})");
    visited->Update(*withStall);
    ASSERT_NE(visited->Market, nullptr);
    EXPECT_EQ(visited->Market->User, visited.get());
    EXPECT_EQ(MapObjectFeatures::Instance().HasItemsForSale("s8"), true);

    // The pointer is null again afterwards, so callers may not hold on to another player's stall
    // across this call. For the current player the same call changes nothing.
    visited->UnloadMarket();
    EXPECT_EQ(visited->Market, nullptr);
    Game::User->UnloadMarket();
    EXPECT_NE(Game::User->Market, nullptr) << "the current player keeps its own";
}

} // namespace
